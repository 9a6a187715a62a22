/*
 * Implements control labels, the exclusive option groups and the map-backed FakeCaseFields.
 * kOptionGroups lists, for each window, sets of options of which at most one may be chosen.
 * OptionGroupPeers finds the group of an option, and FakeCaseFields::SetValue uses it to turn the
 * peers off when an option is chosen. Texts and values live in two maps keyed by ControlRef, so an
 * unknown control reads as an empty text or 0. React, ShowEntry and Run append to Log before
 * handing over to the test's hooks.
 */
#include "casefile/CaseFields.h"

#include <QLatin1String>

#include <initializer_list>

namespace casefile {

namespace {

struct OptionGroup {
  const char* window;
  std::initializer_list<const char*> options;  // indexed groups pair element i of each name
  bool indexed = false;
};

const std::initializer_list<OptionGroup> kOptionGroups = {
    {"Form1", {"NoMinorOption", "CustodialOption", "NonCustodialOption", "SharedOption", "SplitOption"}},
    {"Form1", {"ClaimHeadHouse", "ClaimSingle", "ClaimMarried", "ClaimMFJ"}},
    {"Form1", {"PayerHeadHouse", "PayerSingle", "PayerMarried", "PayerMFJ"}},
    {"Form1", {"CharOption1", "CharOption2", "CharOption3"}},
    {"Form1", {"FParentOption", "MParentOption"}},
    {"Form1", {"OptionTaxedToPayer", "OptionTaxedToPayee"}},
    {"Form1", {"ClaimChild", "OtherChild"}, true},
    {"Form13", {"ClaimEICNone", "ClaimEICOne", "ClaimEICTwo", "ClaimEICThree"}},
    {"Form13", {"ClaimStandardDeduction", "ClaimItemizedDeduction"}},
    {"Form14", {"PayerEICNone", "PayerEICOne", "PayerEICTwo", "PayerEICThree"}},
    {"Form14", {"PayerStandardDeduction", "PayerItemizedDeduction"}},
    {"Form9", {"WSDev", "WSNoDev"}},
    {"Form9", {"WSOpPet", "WSOpRes"}},
};

}  // namespace

QString ControlLabel(const ControlRef& control) {
  // A control with an empty window is labelled by its name alone, with no leading dot.
  QString label = control.window.isEmpty() ? control.name : control.window + u'.' + control.name;
  if (control.index != kNoIndex) label += QStringLiteral("(%1)").arg(control.index);
  return label;
}

std::vector<ControlRef> OptionGroupPeers(const ControlRef& option) {
  for (const OptionGroup& group : kOptionGroups) {
    if (option.window != QLatin1String(group.window)) continue;
    // An indexed group takes only array elements, and a plain group takes only controls without an
    // index, so Form1.ClaimChild with no index matches no group.
    if (group.indexed == (option.index == kNoIndex)) continue;
    bool member = false;
    for (const char* name : group.options) member = member || option.name == QLatin1String(name);
    if (!member) continue;
    // Peers keep the option's window and index, so ClaimChild(2) yields only OtherChild(2).
    std::vector<ControlRef> peers;
    for (const char* name : group.options)
      if (option.name != QLatin1String(name))
        peers.push_back({option.window, QLatin1String(name), option.index});
    return peers;
  }
  return {};
}

QString FakeCaseFields::Text(const ControlRef& control) const {
  auto it = texts_.find(control);
  // Reading an unknown control returns an empty text without adding it to the map.
  return it == texts_.end() ? QString() : it->second;
}

void FakeCaseFields::SetText(const ControlRef& control, const QString& text) {
  texts_[control] = text;
}

int FakeCaseFields::Value(const ControlRef& control) const {
  auto it = values_.find(control);
  return it == values_.end() ? 0 : it->second;
}

void FakeCaseFields::SetValue(const ControlRef& control, int value) {
  values_[control] = value;
  // Choosing PayerSingle sets PayerHeadHouse, PayerMarried and PayerMFJ to 0, and creates their
  // map entries if needed.
  if (value != 0)
    for (const ControlRef& peer : OptionGroupPeers(control)) values_[peer] = 0;
}

void FakeCaseFields::React(const ControlRef& control) {
  Log.push_back(QStringLiteral("react ") + ControlLabel(control));
  // The call is logged before the hook runs, so the log keeps the call order even when the hook
  // reacts further.
  if (OnReact) OnReact(control);
}

void FakeCaseFields::ShowEntry(const ControlRef& control) {
  Log.push_back(QStringLiteral("show ") + ControlLabel(control));
}

QString FakeCaseFields::Caption(const ControlRef& control) const {
  const auto found = Captions.find(control);
  return found == Captions.end() ? ControlLabel(control) : found->second;
}

bool FakeCaseFields::Run(const QString& window, const char* method, int column) {
  const QString name = QLatin1String(method);
  Log.push_back(QStringLiteral("run ") + ControlLabel({window, name, column}));
  // With no OnRun hook set, every method counts as having run.
  return OnRun ? OnRun(window, name, column) : true;
}

}  // namespace casefile

/*
 * Builds the financial calculator from a column of radio buttons, one for each mode from 1 to
 * kFinModes, a Data frame of four labelled entry boxes, and an Answer frame. Choosing a mode
 * stores it in FinCalcMode and clears every entry. It then shows only as many boxes as
 * FinModeEntries lists for that mode, with their labels. Calculate Result hands the visible boxes'
 * text and the mode to ComputeFinancialAnswer, then shows either its entry error or its answer,
 * plus a note in mode 3. Clear Data empties the entries but keeps the mode.
 */
#include "calculators/ui/FormFin.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "calculators/AmountEntry.h"
#include "calculators/FinancialCalculator.h"
#include "platform/Dialogs.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/WrapCaption.h"
#include "platform/ui/EntryBox.h"
#include "shell/ui/Program.h"

namespace calculators::ui {

using platform::ui::ButtonPlus;
using platform::ui::EntryBox;

namespace {

// Option k (counting from 1) sits at top 300 + (k−1)·1020 and is 960 high, leaving 60 twips
// between buttons. Mode 3, for example, is at top 2340.
constexpr double kOptionWidth = 5880;
constexpr double kOptionStep = 1020;

void SetUnderline(QWidget* w, bool on) {
  // font() returns a copy, so it is changed and set back for the underline to take effect.
  QFont f = w->font();
  f.setUnderline(on);
  w->setFont(f);
}

}  // namespace

FormFin::FormFin(shell::Program& program, QWidget* parent)
    : CalculatorWindow(QStringLiteral("FormFin"), program, parent) {
  setWindowTitle(QStringLiteral("Financial Calculations"));
  // The client area below the menu bar holds the frames; the window's frame comes on top.
  platform::ui::Place(this, 0, 0, 11040, 7740);
  SetDesignedByClientArea(true);
  AddCommandMenus({"File", "File", "Quit", "PrintScreen", "anotherline"});

  Frame3 = add<QGroupBox>("Frame3", nullptr, 120, 120, 6240, 7500, QStringLiteral("Calculation Options"));
  for (std::int16_t mode = 1; mode <= kFinModes; ++mode) {
    auto* option = add<QRadioButton>(QStringLiteral("Option%1").arg(mode), Frame3, 180,
                                     300 + (mode - 1) * kOptionStep, kOptionWidth, kOptionStep - 60);
    // The wrap width is the option width in pixels at 15 twips each, less 28: 5880/15 = 392,
    // giving 364.
    option->setText(platform::ui::WrapCaption(FinModeCaption(mode), option->font(), static_cast<int>(kOptionWidth / 15) - 28));
    // clicked, unlike toggled, is not emitted by setChecked, so only a click calls Option_Click.
    // Each lambda captures its mode by value.
    connect(option, &QRadioButton::clicked, this, [this, mode] { Option_Click(mode); });
    Option[static_cast<std::size_t>(mode - 1)] = option;
  }

  Frame1 = add<QGroupBox>("Frame1", nullptr, 6480, 120, 4440, 3960, QStringLiteral("Data"));
  for (int k = 0; k < 4; ++k) {
    // Rows are 660 twips apart starting at 360, so Label1/Text1 sit at 360 and Text4 at 2340.
    const double top = 360 + k * 660;
    Label[static_cast<std::size_t>(k)] = add<QLabel>(QStringLiteral("Label%1").arg(k + 1), Frame1, 120, top, 2520, 480);
    Label[static_cast<std::size_t>(k)]->setWordWrap(true);
    auto* box = add<EntryBox>(QStringLiteral("Text%1").arg(k + 1), Frame1, 2760, top, 1560, 315);
    // The key is passed by reference, so FilterAmountKey can change it before the box uses it.
    box->KeyPress = [](std::int16_t& key) { FilterAmountKey(key); };
    box->SetAmountBox(true);
    // A too-large entry is reported in the program's message box under the shared entry-error
    // title. Place lets that message name the box by its frame.
    box->TooLarge = [this](const QString& message) {
      program_.Dialogs.ShowMessageBox(message, platform::kBoxOk, QString::fromLatin1(platform::kEntryErrorTitle));
    };
    box->Place = [box] { return platform::ui::FramedPlace(box); };
    Text[static_cast<std::size_t>(k)] = box;
  }
  CmdAnswer = AddButton("CmdAnswer", Frame1, 240, 3120, 1920, 480, "Calculate Result");
  CmdClear = AddButton("CmdClear", Frame1, 2280, 3120, 1920, 480, "Clear Data");

  Frame2 = add<QGroupBox>("Frame2", nullptr, 6480, 4200, 4440, 3420, QStringLiteral("Answer"));
  lblAnswer = add<QLabel>("lblAnswer", Frame2, 120, 300, 2520, 480);
  lblAnswer->setWordWrap(true);
  txtAnswer = add<EntryBox>("txtAnswer", Frame2, 2760, 330, 1560, 315);
  // txtAnswer gets the same key filter as Text1..Text4, but no amount limit or TooLarge handler.
  txtAnswer->KeyPress = [](std::int16_t& key) { FilterAmountKey(key); };
  lblAnswerNote = add<QLabel>("lblAnswerNote", Frame2, 120, 960, 4200, 1320);
  lblAnswerNote->setWordWrap(true);
  lblAnswerNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdReturn = AddButton("cmdReturn", Frame2, 1260, 2640, 1920, 480, "Return");

  // The entry boxes and txtAnswer are left out of the scheme, so MakeGrey and MakeWhite never
  // recolour them.
  std::vector<QWidget*> scheme{Frame1, Frame2, Frame3};
  scheme.insert(scheme.end(), Label.begin(), Label.end());
  scheme.push_back(lblAnswer);
  scheme.push_back(lblAnswerNote);
  scheme.insert(scheme.end(), Option.begin(), Option.end());
  SetSchemeControls(std::move(scheme));
  // Code 9, with the three buttons hidden, no trade-mark frame, and AsCaptured instead of the
  // default MaximisedOnReturn.
  SetScreenImageParts({9, {CmdAnswer, CmdClear, cmdReturn}, nullptr, screenimage::ui::ImageWindowState::AsCaptured});

  connect(CmdAnswer, &ButtonPlus::clicked, this, &FormFin::CmdAnswer_Click);
  connect(CmdClear, &ButtonPlus::clicked, this, &FormFin::CmdClear_Click);
  connect(cmdReturn, &ButtonPlus::clicked, this, &FormFin::cmdReturn_Click);
  // Form_Load runs last, so every control it clears already exists. ShowFinModeEntries is not
  // called, so the Data frame shows no boxes until an option is chosen.
  Form_Load();
}

void FormFin::Form_Load() { ClearFormFinEntries(); }

void FormFin::Option_Click(std::int16_t mode) {
  FinCalcMode = mode;
  // The click has normally checked the button already; this only makes sure the chosen option ends
  // up checked.
  if (!Option[static_cast<std::size_t>(mode - 1)]->isChecked()) Option[static_cast<std::size_t>(mode - 1)]->setChecked(true);
  ClearFormFinEntries();
  ShowFinModeEntries();
}

void FormFin::CmdClear_Click() {
  // Clearing and then showing again keeps the current mode but empties the boxes and hides the
  // answer.
  ClearFormFinEntries();
  ShowFinModeEntries();
}

void FormFin::ClearFormFinEntries() {
  for (int k = 0; k < 4; ++k) {
    Label[static_cast<std::size_t>(k)]->clear();
    Text[static_cast<std::size_t>(k)]->clear();
    Text[static_cast<std::size_t>(k)]->hide();
  }
  // Every underline is removed here, and ShowFinModeEntries underlines the current option again.
  for (QRadioButton* option : Option) SetUnderline(option, false);
  lblAnswerNote->clear();
  lblAnswerNote->hide();
  lblAnswer->clear();
  lblAnswer->hide();
  txtAnswer->clear();
  txtAnswer->hide();
}

void FormFin::ShowFinModeEntries() {
  // A mode outside 1..kFinModes leaves everything cleared and hidden.
  if (FinCalcMode < 1 || FinCalcMode > kFinModes) return;
  const FinModeLayout& layout = FinModeEntries(FinCalcMode);
  for (int k = 0; k < 4; ++k) Label[static_cast<std::size_t>(k)]->setText(QString::fromLatin1(layout.labels[static_cast<std::size_t>(k)]));
  // All four labels are set, but layout.boxes decides how many boxes show. With boxes = 3, for
  // example, Text1 to Text3 appear and Text4 stays hidden.
  for (int k = 0; k < layout.boxes; ++k) Text[static_cast<std::size_t>(k)]->show();
  lblAnswer->setText(QString::fromLatin1(layout.answerLabel));
  Text[0]->setFocus();
  SetUnderline(Option[static_cast<std::size_t>(FinCalcMode - 1)], true);
}

void FormFin::CmdAnswer_Click() {
  std::array<QString, 4> texts;
  // isVisibleTo(this) tells which boxes the mode shows, even while the window itself is hidden.
  // Hidden boxes pass an empty string, so only the mode's boxes feed the computation.
  for (std::size_t k = 0; k < 4; ++k) texts[k] = Text[k]->isVisibleTo(this) ? Text[k]->text() : QString();
  const FinAnswer a = ComputeFinancialAnswer(FinCalcMode, texts);
  if (!a.Answered()) {
    // A negative focusBox means no box is at fault. The message then goes out with a null box and
    // focus stays put.
    EntryBox* box = a.focusBox >= 0 ? Text[static_cast<std::size_t>(a.focusBox)] : nullptr;
    program_.Dialogs.ShowMessageBox(platform::ui::EntryMessageAbout(box, a.message), platform::kBoxOk,
                                    QStringLiteral("Entry Error"));
    if (box) box->setFocus();
    return;
  }
  // Only mode 3 shows the note. In other modes lblAnswerNote stays hidden from the last clear.
  if (FinCalcMode == 3) {
    lblAnswerNote->setText(a.note);
    lblAnswerNote->show();
  }
  txtAnswer->setText(a.answer);
  lblAnswer->show();
  txtAnswer->show();
}

}  // namespace calculators::ui

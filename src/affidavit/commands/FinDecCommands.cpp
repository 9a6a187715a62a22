#include "affidavit/commands/FinDecCommands.h"

#include "affidavit/calc/AffidavitCalc.h"
#include "affidavit/datafile/AmountBoxes.h"
#include "platform/Dialogs.h"
#include "platform/FileKinds.h"
#include "platform/SaveChecks.h"
#include "platform/TextHelpers.h"
#include "prefs/FileFolders.h"

namespace affidavit {

namespace {

const QString kTitle = QStringLiteral("Affidavit Data File");

// A file may hold a text an amount box refuses (written by hand, or by an
// earlier version): it opens with the text shown as the file holds it, and
// one message names every such box; the commands stop on it until it is
// corrected.
void ReportRefusedEntries(FinDecSession& session, const QString& path) {
  const std::vector<PageElement> refused = RefusedEntries(session.pages, session.settings.formType);
  if (refused.empty()) return;
  QStringList lines;
  for (const PageElement& box : refused) lines << RefusedEntryMessage(session.pages, box);
  session.dialogs.ShowMessageBox(
      QStringLiteral("The file \"%1\" gives amount boxes entries they do not take. Each is shown as the file holds "
                     "it; the affidavit is not calculated, printed, saved or transferred until it is corrected.\n\n%2")
          .arg(path, lines.join(u'\n')),
      platform::kBoxExclamation, kTitle);
}

// A file may give the affidavit font a size it does not take (a hand edit):
// the open's message names it and the size the font opens at instead.
QString FontSizeNote(const platform::SequentialValue& held, double opened) {
  const QString size = held.readable() ? QStringLiteral(", %1,").arg(held.describeBriefly()) : QString();
  return QStringLiteral("The affidavit font's size in this file%1 is not a size the affidavit font takes; it opens at "
                        "%2 points.")
      .arg(size, QString::number(opened));
}

// The affidavit's totals worked out from its lines as they stand; every entry
// keeps its text, so that only a total that no longer adds its lines changes.
void TotalThePages(FinDecSession& session) {
  AssignFDVars(session.pages, session.settings.formType, session.values, EntryTexts::Kept);
  CalculateFinDec(session.pages, session.settings.formType, session.values, EntryTexts::Kept);
}

}  // namespace

platform::FileRequest FinDecFileRequest(FinDecSession& session) {
  platform::FileRequest request;
  request.filter = platform::kAffidavitDataFile.filter.toString();
  request.defaultExtension = platform::kAffidavitDataFile.suffix.toString();
  request.initialFolder = prefs::DialogStartFolder(session.dataFolder);
  return request;
}

bool SaveTheFinDec(FinDecSession& session) {
  platform::FileRequest request = FinDecFileRequest(session);
  request.fileName = platform::RemoveChars(session.caseName, u"\\/:*?<>|");
  const std::optional<QString> path = platform::ChooseFileToSave(session.dialogs, request);
  if (!path) return false;
  if (!platform::AgreeToQuestionMarks(session.dialogs, UnwritableFinDecEntries(session.pages, session.settings)))
    return false;
  // The file holds totals equal to its lines, however the boxes changed since
  // the last calculation.
  TotalThePages(session);
  if (const auto error = SaveFinDec(session.pages, session.settings, *path)) {
    session.dialogs.ShowMessageBox(error->message, platform::kBoxExclamation, kTitle);
    return false;
  }
  prefs::RememberFileFolder(*path);
  return true;
}

bool OpenTheFinDec(FinDecSession& session) {
  const std::optional<QString> chosen = session.dialogs.ShowOpenDialog(FinDecFileRequest(session));
  if (!chosen) return false;
  const auto file = ReadFinDec(*chosen);
  if (!file.ok()) {
    session.dialogs.ShowMessageBox(file.error().message, platform::kBoxExclamation, kTitle);
    return false;
  }
  prefs::RememberFileFolder(*chosen);
  const std::optional<platform::SequentialValue> refusedSize =
      RestoreFinDec(session.pages, file.value(), session.settings);
  if (session.applyLayout) session.applyLayout(file.value().mode);
  TotalThePages(session);
  QString opened = session.settings.formType == kLongForm
                       ? QStringLiteral("You have opened a data file for use with the LONG FORM Affidavit")
                       : QStringLiteral("You have opened a data file for use with the SHORT FORM Affidavit");
  if (refusedSize) opened += QStringLiteral("\n\n") + FontSizeNote(*refusedSize, session.settings.font.size);
  session.dialogs.ShowMessageBox(opened, refusedSize ? platform::kBoxExclamation : platform::kBoxOk, kTitle);
  ReportRefusedEntries(session, *chosen);
  return true;
}

}  // namespace affidavit

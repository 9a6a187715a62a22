/*
 * Connects the case file commands to the dialogs. Each command builds the same file request, runs
 * SaveCase or OpenCase, and reports a failure in an exclamation box. On success it records the
 * file's folder both in the session and in the preferences.
 */
#include "casefile/CaseFileCommands.h"

#include <QFileInfo>
#include <QLatin1String>

#include "casefile/CaseRecord.h"
#include "platform/AmountLimit.h"
#include "platform/AnsiText.h"
#include "platform/Dialogs.h"
#include "platform/FileKinds.h"
#include "platform/TextHelpers.h"
#include "prefs/FileFolders.h"

namespace casefile {

namespace {

void Report(CaseFileSession& session, const QString& message, const QString& title) {
  session.dialogs.ShowMessageBox(message, platform::kBoxExclamation, title);
}

void RememberFolder(CaseFileSession& session, const QString& path) {
  // The folder is taken from the chosen path, not from the process's current folder.
  session.caseFolder = QFileInfo(path).absolutePath();
  prefs::RememberFileFolder(path);
}

}  // namespace

platform::FileRequest CaseFileRequest(CaseFileSession& session) {
  platform::FileRequest request;
  request.filter = platform::kCaseDataFile.filter.toString();
  request.defaultExtension = platform::kCaseDataFile.suffix.toString();
  request.initialFolder = prefs::DialogStartFolder(session.dataFolder);
  return request;
}

std::vector<platform::UnwritableEntry> UnwritableCaseEntries(const CaseFields& fields) {
  std::vector<platform::UnwritableEntry> entries;
  const QList<platform::SequentialValue> record = GatherCase(fields);
  for (const Position& p : CasePositions()) {
    // GatherCase yields one value per position in table order, so position n sits at index n - 1.
    const platform::SequentialValue& v = record[p.position - 1];
    if (v.kind() == platform::SequentialValue::Kind::Text && !platform::FitsAnsi(v.text()))
      entries.push_back({PositionName(fields, p), v.text()});
  }
  return entries;
}

bool SaveCaseCommand(CaseFileSession& session) {
  // Nothing is written from a box that shows what it refuses. A box the
  // case does not use (opened so from a file) keeps its text, which the file
  // then holds as it stands and names again when opened.
  if (StopsOnRefusedEntry(session.fields, session.dialogs)) return false;
  platform::FileRequest request = CaseFileRequest(session);
  // The proposed name is the claimant's name with the characters a file name cannot hold removed;
  // an empty claimant name proposes an empty file name.
  request.fileName = platform::RemoveChars(
      session.fields.Text({QStringLiteral("Form1"), QStringLiteral("ClaimantName")}),
      u"\\/:*?<>|");
  const std::optional<QString> path = platform::ChooseFileToSave(session.dialogs, request);
  if (!path) return false;
  // This is checked only after a file has been chosen, and declining here returns before SaveCase
  // runs.
  if (!platform::AgreeToQuestionMarks(session.dialogs, UnwritableCaseEntries(session.fields))) return false;
  if (const auto error = SaveCase(session.fields, *path)) {
    Report(session, error->message, QStringLiteral("Case Not Saved"));
    return false;
  }
  // The folder is remembered only after a successful save.
  RememberFolder(session, *path);
  return true;
}

bool OpenCaseCommand(CaseFileSession& session) {
  const std::optional<QString> chosen = session.dialogs.ShowOpenDialog(CaseFileRequest(session));
  if (!chosen) return false;
  if (const auto error = OpenCase(session.fields, session.vars, *chosen)) {
    Report(session, error->message, QStringLiteral("Case Not Opened"));
    return false;
  }
  RememberFolder(session, *chosen);
  // Boxes holding refused entries do not stop the open: the case stays placed, one message lists
  // them, and the command still returns true.
  if (const std::vector<HeldRefusal> held = RefusedEntries(session.fields); !held.empty())
    Report(session, HeldRefusalsMessage(session.fields, *chosen, held), QStringLiteral("Case Opened"));
  return true;
}

}  // namespace casefile

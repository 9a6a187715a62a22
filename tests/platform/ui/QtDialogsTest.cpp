#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QColorDialog>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontComboBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <functional>

#include "platform/ColorValue.h"
#include "platform/Fonts.h"
#include "platform/ui/DocumentPrinter.h"
#include "platform/ui/QtDialogs.h"
#include "support/TestEnvironment.h"
#include "support/ui/ModalDriver.h"

using namespace platform;

namespace {

FileRequest caseFile(const QString& title, const QString& folder, const QString& name) {
  FileRequest r;
  r.title = title;
  r.filter = QStringLiteral("Kelvane_2026 Files|*.PVX");
  r.defaultExtension = QStringLiteral("PVX");
  r.initialFolder = folder;
  r.fileName = name;
  return r;
}

// A folder whose files' names and contents give different types: a file
// without a suffix holding a PDF's bytes, a ".pdf" file holding a letter,
// and the program's own kinds by their suffixes in either case, one of them
// holding a PDF's bytes too. A listing that reads a file's contents to type
// it shows "PDF document" for the first and hangs on a file whose read never
// answers.
struct MisnamedFiles {
  QString folder = testenv::scratchFolder() + "/Listed";
  static constexpr const char* kPdfBytes = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
  static constexpr const char* kLetter = "Dear Counsel,\nPlease find the figures enclosed.\n";
  struct File {
    QString name;
    const char* contents;
    QString type;  // the type its name gives
  };
  static constexpr int kCount = 6;
  const File files[kCount] = {
      {"CaseH", kPdfBytes, QMimeDatabase().mimeTypeForFile("CaseH", QMimeDatabase::MatchExtension).comment()},
      {"Letter.pdf", kLetter, "PDF Document"},
      {"ORDER.PDF", kLetter, "PDF Document"},
      {"Smith.PVX", kPdfBytes, "Case Data File"},
      {"jones.pvx", kLetter, "Case Data File"},
      {"Smith.Fin", kLetter, "Affidavit Data File"},
  };

  MisnamedFiles() {
    QDir().mkpath(folder);
    for (int i = 0; i < kCount; ++i) {
      QFile file(Path(i));
      file.open(QIODevice::WriteOnly);
      file.write(files[i].contents);
    }
  }
  QString Path(int i) const { return folder + u'/' + files[i].name; }
  // The types the names give.
  QStringList ByName() const {
    QStringList types;
    for (const File& f : files) types << f.type;
    return types;
  }
  // The types a file system model lists them with (its type column).
  QStringList ListedIn(const QFileSystemModel* model) const {
    QStringList types;
    if (!model) return types;
    for (int i = 0; i < kCount; ++i) types << model->iconProvider()->type(QFileInfo(Path(i)));
    return types;
  }
  // Types the files in `dialog` as a person does, by typing each path into
  // its file name box, and gives the types its listing shows them with.
  QStringList ListedIn(QFileDialog& dialog) const {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* view = dialog.findChild<QListView*>("listView");
    if (!name || !view) return {};
    for (int i = 0; i < kCount; ++i) {
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, Path(i));
    }
    return ListedIn(qobject_cast<QFileSystemModel*>(view->model()));
  }
};

}  // namespace

TEST(QtDialogs, StandardMessageRunsTheHelpOnlyWhenAskedFor) {
  ui::QtDialogs dialogs;
  int helped = 0;
  for (const auto button : {QMessageBox::Help, QMessageBox::Ok}) {
    const auto modal = testenv::WhenModal<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Your Tahoma Font Is Missing");
      EXPECT_EQ(box.text(), "The Tahoma font is not installed on this computer.");
      EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
      QTest::mouseClick(box.button(button), Qt::LeftButton);
    });
    const StandardAnswer answer = dialogs.ShowStandardMessageWithHelp(
        "The Tahoma font is not installed on this computer.", "Your Tahoma Font Is Missing",
        [&] { ++helped; });
    EXPECT_EQ(answer, button == QMessageBox::Help ? StandardAnswer::Help : StandardAnswer::Ok);
  }
  EXPECT_EQ(helped, 1);
}

TEST(QtDialogs, SaveDialogProposesTheNameAndAddsTheExtension) {
  ui::QtDialogs dialogs;
  const QString folder = testenv::scratchFolder();
  const auto modal = testenv::WhenModal<QFileDialog>([&](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Save Case");
    EXPECT_EQ(d.nameFilters(), QStringList{"Kelvane_2026 Files (*.PVX)"});
    EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(folder).canonicalPath());
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    // The program asks about replacing a file itself, once its extension is added.
    EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
    static_cast<QDialog&>(d).accept();
  });
  const auto chosen = dialogs.ShowSaveDialog(caseFile("Save Case", folder, "Smith"));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(QFileInfo(*chosen).fileName(), "Smith.PVX");
  EXPECT_EQ(QFileInfo(*chosen).dir().canonicalPath(), QDir(folder).canonicalPath());
}

TEST(QtDialogs, CancelledOpenDialogGivesNoFile) {
  ui::QtDialogs dialogs;
  const auto modal = testenv::WhenModal<QFileDialog>([](QFileDialog& d) {
    EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
    d.reject();
  });
  EXPECT_EQ(dialogs.ShowOpenDialog(caseFile("Open Case", testenv::scratchFolder(), "")),
            std::nullopt);
}

// The folder picker starts at the computer's root and gives the folder
// chosen without a trailing separator, "" when cancelled.
TEST(QtDialogs, FolderPickerStartsAtTheRootAndGivesThePathWithoutTrailingSeparator) {
  ui::QtDialogs dialogs;
  const QString cases = testenv::scratchFolder() + "/Cases";
  ASSERT_TRUE(QDir().mkpath(cases));
  const auto modal = testenv::WhenModal<QFileDialog>([&](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Click On The Folder To Set As Default For Your Data Saves");
    EXPECT_EQ(d.directory().absolutePath(), QDir::rootPath());
    d.setDirectory(cases);
    static_cast<QDialog&>(d).accept();
  });
  EXPECT_EQ(dialogs.BrowseForFolder("Click On The Folder To Set As Default For Your Data Saves"),
            QDir::cleanPath(cases));
  const auto cancel = testenv::WhenModal<QFileDialog>([](QFileDialog& d) { d.reject(); });
  EXPECT_EQ(dialogs.BrowseForFolder("Pick"), "");
}

TEST(QtDialogs, ColourDialogStartsFromAndReturnsStoredColourValues) {
  ui::QtDialogs dialogs;
  const auto modal = testenv::WhenModal<QColorDialog>([](QColorDialog& d) {
    EXPECT_EQ(d.currentColor(), ColorFromValue(8421504u));
    d.setCurrentColor(QColor(237, 233, 216));
    static_cast<QDialog&>(d).accept();
  });
  EXPECT_EQ(dialogs.ShowColorDialog(8421504u), 14215661u);
  const auto cancel = testenv::WhenModal<QColorDialog>([](QColorDialog& d) { d.reject(); });
  EXPECT_EQ(dialogs.ShowColorDialog(0), std::nullopt);
}

TEST(QtDialogs, FontDialogKeepsTheSizeWithinLimits) {
  ASSERT_TRUE(RegisterTahomaIfMissing());
  ui::QtDialogs dialogs;
  const auto modal = testenv::WhenModal<QFontDialog>([](QFontDialog& d) {
    EXPECT_EQ(d.currentFont().family(), "Tahoma");
    QFont f("Tahoma");
    f.setPointSizeF(14);
    f.setBold(true);
    d.setCurrentFont(f);
    static_cast<QDialog&>(d).accept();
  });
  const auto chosen = dialogs.ShowFontDialog(FontRequest{{"Tahoma", 10, false, false}, 10, 10});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->face, "Tahoma");
  EXPECT_EQ(chosen->size, 10.0f);
  EXPECT_TRUE(chosen->bold);
  const auto cancel = testenv::WhenModal<QFontDialog>([](QFontDialog& d) { d.reject(); });
  EXPECT_EQ(dialogs.ShowFontDialog({}), std::nullopt);
}

TEST(QtDialogs, FaceOnlyFontDialogOffersFacesAtItsOneSize) {
  ASSERT_TRUE(RegisterTahomaIfMissing());
  ui::QtDialogs dialogs;
  const auto modal = testenv::WhenModal<QDialog>([](QDialog& d) {
    auto* faces = d.findChild<QFontComboBox*>();
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(faces->currentFont().family(), "Tahoma");
    EXPECT_EQ(d.findChildren<QComboBox*>().size(), 1);  // no size or style to choose
    EXPECT_FALSE(faces->isEditable());                   // nor a face typed or left empty
    faces->setCurrentFont(QFont("DejaVu Sans"));
    d.accept();
  });
  const auto chosen = dialogs.ShowFontDialog(FaceOnlyFontRequest("Tahoma", 9));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->face, "DejaVu Sans");
  EXPECT_EQ(chosen->size, 9.0f);
  EXPECT_FALSE(chosen->bold);
  const auto cancel = testenv::WhenModal<QDialog>([](QDialog& d) { d.reject(); });
  EXPECT_EQ(dialogs.ShowFontDialog(FaceOnlyFontRequest("Tahoma", 10)), std::nullopt);
}

// With no printer installed (the test platform has none) the dialog says so
// and still offers printing to a PDF file.
TEST(QtDialogs, PrintDialogOffersTheAskedPagesAndAPdfFileWithoutAPrinter) {
  ASSERT_FALSE(PrinterAvailable());
  ui::QtDialogs dialogs;
  const QString pdf = testenv::scratchFolder() + "/Printed.pdf";
  const auto modal = testenv::WhenModal<QPrintDialog>([&](QPrintDialog& d) {
    EXPECT_EQ(d.minPage(), 1);
    EXPECT_EQ(d.maxPage(), 1);
    EXPECT_FALSE(d.testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_TRUE(d.testOption(QAbstractPrintDialog::PrintToFile));
    auto* note = d.findChild<QLabel*>("NoPrinterNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith("No printer is installed."));
    // The one printer it lists is the PDF file; the user types its name.
    auto* file = d.findChild<QLineEdit*>("filename");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isEnabled());
    file->setText(pdf);
    d.accept();
  });
  const auto choice = dialogs.ShowPrintDialog(PrintRequest{});
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->outputFile, pdf);
  EXPECT_EQ(dialogs.CurrentPrinterName(), "");
  PrintRequest noFile;
  noFile.noPrintToFile = true;
  const auto again = testenv::WhenModal<QPrintDialog>([](QPrintDialog& d) {
    EXPECT_FALSE(d.testOption(QAbstractPrintDialog::PrintToFile));
    d.reject();
  });
  EXPECT_EQ(dialogs.ShowPrintDialog(noFile), std::nullopt);
}

// No file or folder dialog reads a file to list it: each gives a file the
// type its name gives, so a file whose read never answers (a device log, a
// file on a lost network share) cannot freeze the program.
TEST(QtDialogs, EveryFileDialogTypesAFileByItsNameWithoutReadingIt) {
  const MisnamedFiles files;
  ASSERT_EQ(QMimeDatabase().mimeTypeForFile(files.Path(0)).name(), "application/pdf");
  ASSERT_NE(files.ByName()[0], QMimeDatabase().mimeTypeForName("application/pdf").comment());
  ASSERT_NE(files.ByName()[0], "PDF Document");

  FileRequest pdf;
  pdf.title = "Save As PDF";
  pdf.filter = "Portable Document File (PDF)|*.pdf";
  pdf.defaultExtension = "pdf";
  pdf.initialFolder = files.folder;
  const struct {
    const char* dialog;
    std::function<void(ui::QtDialogs&)> show;
  } dialogs[] = {
      {"open", [&](ui::QtDialogs& d) { d.ShowOpenDialog(caseFile("Open Case", files.folder, "")); }},
      {"save", [&](ui::QtDialogs& d) { d.ShowSaveDialog(caseFile("Save Case", files.folder, "Smith")); }},
      {"PDF save", [&](ui::QtDialogs& d) { d.ShowSaveDialog(pdf); }},
      {"folder picker", [](ui::QtDialogs& d) { d.BrowseForFolder("Pick"); }},
  };
  for (const auto& c : dialogs) {
    SCOPED_TRACE(c.dialog);
    ui::QtDialogs shown;
    QStringList listed;
    int typeColumn = 0, longestType = 0;
    const auto modal = testenv::WhenModal<QFileDialog>([&](QFileDialog& d) {
      listed = files.ListedIn(d);
      if (auto* details = d.findChild<QTreeView*>("treeView")) {
        typeColumn = details->header()->sectionSize(2);
        for (const QString& type : files.ByName())
          longestType = std::max(longestType, details->fontMetrics().horizontalAdvance(type));
      }
      d.reject();
    });
    c.show(shown);
    EXPECT_EQ(listed.join(" | ").toStdString(), files.ByName().join(" | ").toStdString());
    // The file dialogs' detail view shows the program's kinds by their names whole.
    if (std::string(c.dialog) != "folder picker") {
      EXPECT_GT(typeColumn, longestType);
    }
  }
}

// The print dialog's PDF file box completes names from a listing, and its
// "..." button opens a file dialog: both type files by their names; the file
// chosen there goes into the box.
TEST(QtDialogs, PrintToFileListsFilesByTheirNames) {
  const MisnamedFiles files;
  ui::QtDialogs dialogs;
  QStringList completed, browsed;
  QString chosen;
  const auto modal = testenv::WhenModal<QPrintDialog>([&](QPrintDialog& d) {
    auto* file = d.findChild<QLineEdit*>("filename");
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->completer(), nullptr);
    file->setFocus();
    file->selectAll();
    QTest::keyClicks(file, files.Path(0));
    completed = files.ListedIn(qobject_cast<QFileSystemModel*>(file->completer()->model()));
    const auto modal = testenv::WhenModal<QFileDialog>([&](QFileDialog& browse) {
      browsed = files.ListedIn(browse);
      browse.selectFile(files.Path(1));
      static_cast<QDialog&>(browse).accept();
    });
    QTest::mouseClick(d.findChild<QToolButton*>("fileBrowser"), Qt::LeftButton);
    chosen = file->text();
    d.reject();
  });
  EXPECT_EQ(dialogs.ShowPrintDialog(PrintRequest{}), std::nullopt);
  EXPECT_EQ(completed.join(" | ").toStdString(), files.ByName().join(" | ").toStdString());
  EXPECT_EQ(browsed.join(" | ").toStdString(), files.ByName().join(" | ").toStdString());
  EXPECT_EQ(QFileInfo(chosen).canonicalFilePath(), QFileInfo(files.Path(1)).canonicalFilePath());
}

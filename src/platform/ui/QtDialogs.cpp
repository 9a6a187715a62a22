#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ColorValue.h"
#include "platform/FileFilter.h"
#include "platform/FileKinds.h"
#include "platform/SpecialFolders.h"
#include "platform/ui/DocumentPrinter.h"
#include "platform/ui/MenuKeys.h"

namespace platform::ui {

namespace {

QWidget* owner() { return QApplication::activeWindow(); }

// Lets the user pick one of the installed printers, starting from `current`
// ("" for the default printer). No value on Cancel or without any printer.
std::optional<QString> pickPrinter(const QString& current) {
  const QStringList names = QPrinterInfo::availablePrinterNames();
  QDialog dialog(owner());
  dialog.setWindowTitle(QStringLiteral("Printer Setup"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* printers = new QComboBox(&dialog);
  printers->addItems(names);
  const QString start = current.isEmpty() ? QPrinterInfo::defaultPrinterName() : current;
  if (names.contains(start)) printers->setCurrentText(start);
  layout->addWidget(new QLabel(names.isEmpty() ? QStringLiteral("No printer is installed.")
                                               : QStringLiteral("Printer:"),
                               &dialog));
  layout->addWidget(printers);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!names.isEmpty());
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted || names.isEmpty()) return std::nullopt;
  return printers->currentText();
}

// The file list's Type column wide enough to show the program's own kinds
// by their names whole (platform/FileKinds.h), the width it gains taken from
// the Name column while that keeps half its width; the user may still
// resize both.
void ShowTypeNamesWhole(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  constexpr int kNameColumn = 0, kTypeColumn = 2;  // a file system model's name, size, type and date
  QHeaderView* header = view->header();
  const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 8;
  const int before = header->sectionSize(kTypeColumn);
  int width = before;
  for (const FileKind* kind : kFileKinds)
    width = std::max(width, view->fontMetrics().horizontalAdvance(kind->typeName.toString()) + margins);
  const int name = header->sectionSize(kNameColumn);
  header->resizeSection(kNameColumn, std::max(name - (width - before), name / 2));
  header->resizeSection(kTypeColumn, width);
}

}  // namespace

QtDialogs::QtDialogs() { UseDesktopKeys(); }

int16_t QtDialogs::ShowMessageBox(const QString& prompt, int16_t buttons, const QString& title) {
  return ShowBox(prompt, buttons, title, fitter_);
}

StandardAnswer QtDialogs::ShowStandardMessageWithHelp(const QString& prompt, const QString& title,
                                                      const std::function<void()>& showHelp) {
  QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok | QMessageBox::Help,
                  owner());
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
  if (box.clickedButton() != box.button(QMessageBox::Help)) return StandardAnswer::Ok;
  if (showHelp) showHelp();
  return StandardAnswer::Help;
}

void QtDialogs::ShowStandardInformation(const QString& prompt, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, prompt, QMessageBox::Ok, owner());
  box.exec();
}

std::optional<QString> QtDialogs::showFileDialog(const FileRequest& request, bool save) {
  const QString folder = request.initialFolder.isEmpty()
                             ? GetSpecialFolderPath(QStandardPaths::DocumentsLocation)
                             : request.initialFolder;
  QFileDialog dialog(owner(), request.title, folder);
  // Before the dialog lists anything or selects the name proposed.
  dialog.setIconProvider(&fileIcons_);
  ShowTypeNamesWhole(dialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFiltersFromPairs(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(request.defaultExtension);
  // The program asks about replacing a file itself, once the extension is
  // added (ChooseFileToSave): the dialog does not ask a second time.
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::ShowOpenDialog(const FileRequest& request) {
  return showFileDialog(request, false);
}

std::optional<QString> QtDialogs::ShowSaveDialog(const FileRequest& request) {
  return showFileDialog(request, true);
}

std::optional<PrinterChoice> QtDialogs::ShowPrintDialog(const PrintRequest& request) {
  QPrinter printer;
  if (!printerName_.isEmpty()) printer.setPrinterName(printerName_);
  printer.setFromTo(request.fromPage, request.toPage);
  QPrintDialog dialog(&printer, owner());
  dialog.setMinMax(request.minPage, request.maxPage);
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange |
                                                     QAbstractPrintDialog::PrintShowPageSize |
                                                     QAbstractPrintDialog::PrintCollateCopies;
  if (!request.noSelection) options |= QAbstractPrintDialog::PrintSelection;
  if (!request.noPrintToFile) options |= QAbstractPrintDialog::PrintToFile;
  dialog.setOptions(options);
  listPrintFilesByName(dialog);
  if (!PrinterAvailable()) {
    // Printing to a file is then the one choice the dialog offers: say why.
    auto* note = new QLabel(request.noPrintToFile ? QStringLiteral("No printer is installed.")
                                                  : QString::fromUtf8(kNoPrinterInstalledNote),
                            &dialog);
    note->setObjectName(QStringLiteral("NoPrinterNote"));
    note->setWordWrap(true);
    if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout())) box->insertWidget(0, note);
    else note->hide();
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  PrinterChoice choice;
  choice.printerName = printer.printerName();
  choice.outputFile = printer.outputFileName();
  choice.allPages = printer.printRange() != QPrinter::PageRange;
  choice.fromPage = static_cast<int16_t>(printer.fromPage());
  choice.toPage = static_cast<int16_t>(printer.toPage());
  choice.copies = static_cast<int16_t>(printer.copyCount());
  if (choice.outputFile.isEmpty()) printerName_ = choice.printerName;
  return choice;
}

void QtDialogs::listPrintFilesByName(QPrintDialog& dialog) {
  // The file box's completion lists files through a file system model of its own.
  for (auto* model : dialog.findChildren<QFileSystemModel*>()) model->setIconProvider(&fileIcons_);
  // Its "..." chooses the file in the program's own file dialog.
  auto* browse = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
  auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!browse || !file) return;
  QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
  QObject::connect(browse, &QAbstractButton::clicked, &dialog, [this, &dialog, file] {
    FileRequest request;
    request.title = QPrintDialog::tr("Print To File ...");
    if (!file->text().isEmpty()) {
      const QFileInfo current(file->text());
      request.initialFolder = current.absolutePath();
      request.fileName = current.fileName();
    }
    const std::optional<QString> chosen = showFileDialog(request, true);
    if (!chosen) return;
    file->setText(*chosen);
    // Printing to a file is the last of the dialog's printers.
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
      printers->setCurrentIndex(printers->count() - 1);
  });
}

std::optional<PrinterChoice> QtDialogs::ShowPrinterSetup() {
  const std::optional<QString> name = pickPrinter(printerName_);
  if (!name) return std::nullopt;
  printerName_ = *name;
  PrinterChoice choice;
  choice.printerName = *name;
  return choice;
}

namespace {

// A font dialog that offers the faces alone, at the one size the request
// allows: the installed faces in a list, the size shown, OK and Cancel.
std::optional<FontChoice> ChooseFaceOnly(const FontRequest& request) {
  QDialog dialog(owner());
  dialog.setWindowTitle(QStringLiteral("Font"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("Font:"), &dialog));
  auto* faces = new QFontComboBox(&dialog);
  faces->setEditable(false);  // a face from the list, never a typed or empty one
  faces->setWritingSystem(QFontDatabase::Latin);
  faces->setCurrentFont(QFont(request.font.face));
  layout->addWidget(faces);
  layout->addWidget(new QLabel(QStringLiteral("Size: %1").arg(double(request.minSize)), &dialog));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return WithinRequest(FontChoice{faces->currentFont().family(), request.minSize, false, false}, request);
}

}  // namespace

std::optional<FontChoice> QtDialogs::ShowFontDialog(const FontRequest& request) {
  if (request.faceOnly) return ChooseFaceOnly(request);
  QFont start(request.font.face);
  if (request.font.size > 0) start.setPointSizeF(request.font.size);
  start.setBold(request.font.bold);
  start.setItalic(request.font.italic);
  QFontDialog dialog(start, owner());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont f = dialog.selectedFont();
  FontChoice choice{f.family(), static_cast<float>(f.pointSizeF()), f.bold(), f.italic()};
  return WithinRequest(choice, request);
}

std::optional<uint32_t> QtDialogs::ShowColorDialog(uint32_t initialColor) {
  // A system colour (top bit set) has no fixed value to start from.
  const QColor start = (initialColor & 0x80000000u) ? QColor(Qt::white)
                                                    : ColorFromValue(initialColor);
  const QColor chosen = QColorDialog::getColor(start, owner());
  if (!chosen.isValid()) return std::nullopt;
  return ValueFromColor(chosen);
}

QString QtDialogs::BrowseForFolder(const QString& title) {
  // The computer's root: every folder of the file system lies below it.
  QFileDialog dialog(owner(), title, QDir::rootPath());
  dialog.setIconProvider(&fileIcons_);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

}  // namespace platform::ui

/*
 * Builds and runs the alimony result window. Build lays out frames, picture boxes, buttons and
 * entry boxes in an 11850 by 8475 design area and attaches each picture box to its canvas in
 * pictures_; every drawing step syncs those canvases first. Button handlers read the window's
 * boxes, update the case through vars_, and reach the rest of the program only through link_'s
 * callbacks, each checked for being set. awardInForce_ holds the award the runs read, and
 * returned_ tells closeEvent whether the window was left through its return button.
 */
#include "alimony/ui/Form3.h"

#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "alimony/AwardCommands.h"
#include "alimony/PresentValue.h"
#include "platform/NumberText.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/ControlCaption.h"
#include "results/ui/PictureBox.h"

namespace alimony::ui {

using casevars::Party;
using results::ui::PictureBox;
namespace pui = platform::ui;

namespace {

constexpr double kFrameFont = 9.75;
constexpr double kPartyFrameFont = 9;
constexpr double kControlFont = 8.25;  // buttons, labels and boxes
const QString kEntryError = QStringLiteral("Entry Error");

const char* const kTaxNote =
    "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are not tax "
    "deductible for the payer and thus are not taxable income for the payee.\r\n";

void Bold(QWidget* control) {
  QFont f = control->font();
  f.setBold(true);
  control->setFont(f);
}

}  // namespace

// The link is moved in, while the case and dialogs are held by reference, so both must outlive the
// window.
Form3::Form3(casevars::CaseVars& vars, platform::Dialogs& dialogs, Form3Link link, QWidget* parent)
    : Form(QStringLiteral("Form3"), parent), vars_(vars), dialogs_(dialogs), link_(std::move(link)) {
  setWindowTitle(QStringLiteral("Recommended Spousal Maintenance"));
  Build();
}

// Detaching means no picture box is left pointing at a destroyed canvas when Qt deletes the
// children after this body and the members are gone.
Form3::~Form3() {
  // The pictures' canvases go before the child widgets do.
  for (PictureBox* p : {Picture1, Picture3, Picture4, Picture5, Picture6, Picture7, Picture8, Picture9, Picture10})
    if (p) p->Attach(nullptr);
}

void Form3::Build() {
  SetDesignedByClientArea(true);  // 11850 x 8475 is the client area, the frame comes on top
  pui::SetWidth(this, 11850);
  pui::SetHeight(this, 8475);
  // Frames carry the bold frame font; the party frames are set smaller after they are created.
  const auto frame = [&](const char* name, double l, double t, double w, double h, const char* caption) {
    QGroupBox* f = add<QGroupBox>(QString::fromLatin1(name), nullptr, l, t, w, h, QString::fromLatin1(caption));
    pui::SetFontSize(f, kFrameFont);
    Bold(f);
    return f;
  };
  // A picture box takes its canvas's font size before it is attached, so both use the same size.
  const auto picture = [&](const char* name, QWidget* in, double l, double t, double w, double h,
                           results::TextCanvas& canvas) {
    PictureBox* p = add<PictureBox>(QString::fromLatin1(name), in, l, t, w, h);
    pui::SetFontSize(p, canvas.FontSize());
    p->Attach(&canvas);
    return p;
  };
  const auto button = [&](const char* name, QWidget* in, double l, double t, double w, double h,
                          const char* caption) {
    auto* b = add<pui::ButtonPlus>(QString::fromLatin1(name), in, l, t, w, h, QString::fromLatin1(caption));
    pui::SetFontSize(b, kControlFont);
    pui::SetTag(b, QStringLiteral("1000"));
    return b;
  };
  const auto label = [&](const char* name, QWidget* in, double l, double t, double w, double h,
                         const char* caption) {
    QLabel* c = add<QLabel>(QString::fromLatin1(name), in, l, t, w, h, QString::fromLatin1(caption));
    pui::SetFontSize(c, kControlFont);
    return c;
  };
  const auto box = [&](const char* name, QWidget* in, double l, double t, double w, double h) {
    QLineEdit* c = add<QLineEdit>(QString::fromLatin1(name), in, l, t, w, h);
    pui::SetFontSize(c, kControlFont);
    return c;
  };

  QGroupBox* frame5 = frame("Frame5", 150, 60, 8295, 1215, "Case Score Summary");
  // The score label and box use the larger bold frame font instead of the control font.
  QLabel* scoreLabel = label("Label", frame5, 240, 240, 4080, 300, "The Case Score on a Scale of 0 to 100 is:");
  pui::SetFontSize(scoreLabel, kFrameFont);
  Bold(scoreLabel);
  // CaseScore fills a white container of the same size, so the box sits on a white ground inside
  // the frame.
  QWidget* picture2 = add<QWidget>(QStringLiteral("Picture2"), frame5, 4380, 210, 1095, 300);
  pui::SetBackColor(picture2, 0xFFFFFF);
  picture2->setAutoFillBackground(true);
  CaseScore = box("CaseScore", picture2, 0, 0, 1095, 300);
  CaseScore->setFocusPolicy(Qt::ClickFocus);  // the window opens with the focus on its commands
  pui::SetFontSize(CaseScore, kFrameFont);
  Bold(CaseScore);
  Picture1 = picture("Picture1", frame5, 240, 630, 7815, 495, pictures_.Picture1);

  QGroupBox* frame4 = frame("Frame4", 150, 1335, 8295, 885, "Alimony Term Recommendations");
  Picture4 = picture("Picture4", frame4, 240, 270, 7815, 525, pictures_.Picture4);

  QGroupBox* frame3 = frame("Frame3", 150, 2280, 8295, 1365, "Suggested Alimony Award");
  Picture3 = picture("Picture3", frame3, 240, 270, 7815, 585, pictures_.Picture3);
  UseSuggested = button("UseSuggested", frame3, 225, 915, 2415, 375, "Use Suggested Award");
  ChangeAward = button("ChangeAward", frame3, 2790, 915, 2775, 375, "Change Alimony Award");
  label("Label2", frame3, 5760, 900, 1395, 405, "New Alimony Award Per Year")->setWordWrap(true);
  NewAward = box("NewAward", frame3, 7200, 960, 855, 305);

  // The parties' frames take their role captions ("Claimant (noncustodial)")
  // a size smaller, so that the longest ends before its "Show Tax Credits".
  Frame1 = frame("Frame1", 150, 3705, 4110, 2835, "Claimant");
  pui::SetFontSize(Frame1, kPartyFrameFont);
  Picture5 = picture("Picture5", Frame1, 180, 270, 3735, 2475, pictures_.Picture5);
  // The credits buttons stand on the frames' edge and end above the pictures.
  // On the frame's top edge, at its right end, clear of the longest role caption.
  ClaimCreditsButton = button("ClaimCreditsButton", Frame1, 2520, 0, 1575, 255, "Show Tax Credits");
  Frame2 = frame("Frame2", 4320, 3705, 4125, 2835, "Other Party");
  pui::SetFontSize(Frame2, kPartyFrameFont);
  Picture6 = picture("Picture6", Frame2, 180, 270, 3735, 2475, pictures_.Picture6);
  OtherCreditsButton = button("OtherCreditsButton", Frame2, 2520, 0, 1575, 255, "Show Tax Credits");

  QGroupBox* frame8 = frame("Frame8", 150, 6600, 11565, 1060, "Additional Comments");
  // As wide as the longest note, "... Award Has Been Modified.", needs at every screen size.
  Picture9 = picture("Picture9", frame8, 120, 240, 8340, 285, pictures_.Picture9);
  // Text1 shows the fixed tax note with no vertical scroll bar, so any text past its height cannot
  // be scrolled to.
  Text1 = add<QTextEdit>(QStringLiteral("Text1"), frame8, 120, 510, 8340, 435);
  pui::SetFontSize(Text1, kControlFont);
  Text1->setPlainText(QString::fromLatin1(kTaxNote));
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Picture10 = picture("Picture10", frame8, 8520, 240, 2895, 675, pictures_.Picture10);
  // Over Picture10: shown only in the window's screen image.
  TradeMark = add<QGroupBox>(QStringLiteral("TradeMark"), frame8, 8520, 240, 2895, 675);
  pui::SetBackColor(TradeMark, 0xFFFFFF);
  TradeMark->setAutoFillBackground(true);
  QLabel* product = label("lblProductName", TradeMark, 90, 45, 2715, 285, "Kelvane 2026");
  QFont italic = product->font();
  italic.setItalic(true);
  product->setFont(italic);
  label("lblCompany", TradeMark, 90, 345, 2715, 285, "Published By Tovrelle");
  TradeMark->hide();

  QGroupBox* frame9 = frame("Frame9", 8505, 60, 3195, 570, "Case Name");
  ClaimantName = box("ClaimantName", frame9, 120, 225, 2955, 285);

  QGroupBox* frame7 = frame("Frame7", 8505, 690, 3195, 3675, "Case Data");
  Picture7 = picture("Picture7", frame7, 120, 240, 2955, 3405, pictures_.Picture7);
  ReturnToDataCommand = button("ReturnToDataCommand", frame7, 150, 3285, 2895, 375, "Return To Data Entry Screen");

  QGroupBox* frame6 = frame("Frame6", 8505, 4425, 3195, 2115, "Present Value Of Award");
  // Picture8 holds the present value line that PresentValueButton_Click prints.
  Picture8 = picture("Picture8", frame6, 300, 270, 1815, 345, pictures_.Picture8);
  PVHelp = button("PVHelp", frame6, 2325, 270, 480, 345, "?");
  // The entries' labels end just before their boxes, a little smaller than
  // the window's other labels so that the longest fits.
  const auto entry = [&](const char* labelName, const char* caption, const char* boxName, double boxLeft,
                         double top) {
    // Each label starts at 30, sits 15 below its box's top and is boxLeft - 45 wide, so it ends 15
    // before its box; for the duration box at 1830 the label is 1785 wide.
    pui::SetFontSize(label(labelName, frame6, 30, top + 15, boxLeft - 45, 255, caption), 7.5);
    return box(boxName, frame6, boxLeft, top, 615, 285);
  };
  PresentValueDuration = entry("PresentVal", "Duration In Years", "PresentValueDuration", 1830, 690);
  PresentValueTax = entry("Label3", "Tax Rate (as a decimal)", "PresentValueTax", 2160, 1020);
  PresentValueDiscount = entry("Label4", "Discount Rate (as a decimal)", "PresentValueDiscount", 2370, 1350);
  PresentValueButton = button("PresentValueButton", frame6, 105, 1680, 2895, 375, "Calculate Present Value");
  // NewAward gets the general amount guard, and its messages are placed against the box's frame.
  pui::AmountLimitGuard::Attach(NewAward, dialogs_)->SetPlace([this] { return pui::FramedPlace(NewAward); });
  // The present-value entries keep their own bounds, with their own messages
  // (a text that is no number too).
  const std::pair<QLineEdit*, PresentValueBox> entries[] = {{PresentValueDuration, PresentValueBox::Duration},
                                                            {PresentValueTax, PresentValueBox::TaxRate},
                                                            {PresentValueDiscount, PresentValueBox::Discount}};
  // The kind and the box are captured by value, so each guard keeps its own box and bounds after
  // the loop ends.
  for (const auto& [entryBox, kind] : entries)
    pui::AmountLimitGuard::AttachBounds(
        entryBox, [kind](const QString& text) { return RefusedAsTyped(kind, text); }, dialogs_, EntryMessage(kind))
        ->SetPlace([box = entryBox] { return pui::FramedPlace(box); });

  connect(ChangeAward, &pui::ButtonPlus::clicked, this, &Form3::ChangeAward_Click);
  connect(UseSuggested, &pui::ButtonPlus::clicked, this, &Form3::UseSuggested_Click);
  connect(PresentValueButton, &pui::ButtonPlus::clicked, this, &Form3::PresentValueButton_Click);
  connect(PVHelp, &pui::ButtonPlus::clicked, this, &Form3::PVHelp_Click);
  connect(ReturnToDataCommand, &pui::ButtonPlus::clicked, this, &Form3::ReturnToDataCommand_Click);
  // The claimant's button shows the Claim party's credits and the other party's button shows the
  // Payer's.
  for (auto [button, party] : {std::pair{ClaimCreditsButton, Party::Claim}, {OtherCreditsButton, Party::Payer}})
    connect(button, &pui::ButtonPlus::clicked, this, [this, party] {
      if (link_.showTaxCredits) link_.showTaxCredits(party);
    });
}

void Form3::SyncPictures() {
  // Every picture is synced before any drawing; the pointers are not checked here, so Build must
  // have run.
  for (PictureBox* p : {Picture1, Picture3, Picture4, Picture5, Picture6, Picture7, Picture8, Picture9, Picture10})
    p->SyncCanvas();
}

void Form3::ShowCaseScore(const CaseScoreResult& score) {
  SyncPictures();
  CaseScore->setText(score.CaseScore);
  DrawCaseScore(pictures_, score);
}

void Form3::ShowOutcome(const AlimonyOutcome& outcome, double scaleFactorX) {
  SyncPictures();
  DrawAlimonyOutcome(pictures_, outcome, scaleFactorX);
  // The frame captions are read from pictures_ after the draw, so the party frames show the roles
  // the outcome set.
  pui::SetCaption(Frame1, pictures_.Frame1Caption);
  pui::SetCaption(Frame2, pictures_.Frame2Caption);
}

// All entry messages share the Entry Error caption and an OK button.
void Form3::EntryError(const QString& message) { dialogs_.ShowMessageBox(message, platform::kBoxOk, kEntryError); }

void Form3::ChangeAward_Click() {
  // A failed reading puts the focus in the box only when the reading asks for it, and the message
  // is worded about that box.
  const NewAwardReading reading = ReadNewAward(NewAward->text());
  if (!reading.Award) {
    if (reading.FocusToBox) NewAward->setFocus();
    EntryError(pui::EntryMessageAbout(NewAward, reading.Message));
    return;
  }
  // An award the calculation refuses (above the cap) leaves the award in
  // force and its results as they were.
  QString& flag = vars_.Express.AwardChangedFlag;
  // Both values are set before the run because the run reads the window's award in force; with no
  // run link or a failed run, both are restored.
  const QString flagBefore = flag;
  const double awardBefore = awardInForce_;
  flag = QStringLiteral("Y");
  awardInForce_ = *reading.Award;
  if (!link_.computeAlimony || !link_.computeAlimony(true)) {
    flag = flagBefore;
    awardInForce_ = awardBefore;
  }
}

void Form3::UseSuggested_Click() {
  // The suggested award is restored by clearing the changed flag, the award in force, the box and
  // the monthly transfer before any run; these stay cleared even if the child support run then
  // fails.
  vars_.Express.AwardChangedFlag = QStringLiteral("N");
  awardInForce_ = 0;
  NewAward->clear();
  vars_.Express.MoAlimonyTransfer = 0;
  // Child support runs first; a failed child support run skips the alimony run, but a missing
  // callback does not.
  if (link_.computeChildSupport && !link_.computeChildSupport()) return;
  if (link_.computeAlimony) link_.computeAlimony(true);
}

void Form3::PresentValueButton_Click() {
  const PresentValueOutcome outcome = ComputePresentValue(
      vars_, {PresentValueDuration->text(), PresentValueTax->text(), PresentValueDiscount->text()});
  if (outcome.Error) {
    QLineEdit* boxes[] = {PresentValueDuration, PresentValueTax, PresentValueDiscount};
    // The array follows the enum order Duration, TaxRate, Discount, so the enum value picks the
    // box to focus.
    boxes[int(outcome.Error->Box)]->setFocus();
    EntryError(outcome.Error->Message);
    return;
  }
  // Only Picture8 is synced before the value line is printed into its canvas.
  Picture8->SyncCanvas();
  PrintPictureText(pictures_.Picture8, outcome.Picture8);
}

void Form3::PVHelp_Click() {
  if (link_.showPresentValueHelp) link_.showPresentValueHelp();
}

void Form3::ReturnToDataCommand_Click() {
  if (link_.setCurrentMaintTransfer)
    link_.setCurrentMaintTransfer(vars_.Express.SequencingMode == 1
                                      ? platform::Format(vars_.Alimony.YrAlimonyAward / 12.0, "$###,##0")
                                      : QString());
  // returned_ is set before close() so that closeEvent does not put back the previous transfer.
  returned_ = true;
  close();
}

void Form3::HideForm3Buttons() {
  for (QWidget* b : std::initializer_list<QWidget*>{ChangeAward, PresentValueButton, ReturnToDataCommand, UseSuggested,
                                                    PVHelp, ClaimCreditsButton, OtherCreditsButton})
    b->hide();
  // The trademark group is shown and raised over Picture10, which shares its place.
  TradeMark->show();
  TradeMark->raise();
}

void Form3::SetSchemeColour(platform::OleColor colour) {
  // Controls are found by name and any missing one is skipped; autofill makes the new background
  // paint.
  for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Frame8", "Frame9",
                           "Label", "Label2", "Label3", "Label4", "PresentVal"})
    if (QWidget* c = Control(QString::fromLatin1(name))) {
      pui::SetBackColor(c, colour);
      c->setAutoFillBackground(true);
    }
}

// Used together with HideForm3Buttons when the screen image is prepared.
void Form3::MakeForm3White() { SetSchemeColour(0xFFFFFF); }

void Form3::MakeForm3Grey() {
  // Without a scheme colour callback, the standard face colour is used.
  SetSchemeColour(link_.schemeBackColor ? link_.schemeBackColor() : platform::kSchemeFace);
}

void Form3::closeEvent(QCloseEvent* event) {
  // Closed by its title bar or system menu: the award is not handed over,
  // and the current alimony the run emptied comes back as the preparer left it.
  if (!returned_ && link_.putBackCurrentMaintTransfer) link_.putBackCurrentMaintTransfer();
  // The Express screen is brought back on every close, after the optional put-back.
  if (link_.showExpressScreen) link_.showExpressScreen();
  Form::closeEvent(event);
}

}  // namespace alimony::ui

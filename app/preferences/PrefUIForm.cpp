/*
 * Builds the user interface preferences window and ties each control to where its value lives.
 * Style, language, font, colours, hints and log keeping live in the shared preferences. Number
 * display lives in the default formatter's float section, prefix functions and precedence in the
 * calculator, and inch fractions in the converter. While FFilling is set every handler returns, so
 * UpdateChanges can fill all controls without writing back. Several changes emit
 * PreferencesChanged, a language choice emits LanguageChanged, and colour changes repaint the two
 * sample fields. SetFactory writes every factory value to those stores and then refills the
 * controls.
 */
#include "preferences/PrefUIForm.h"

#include "controls/InputKeys.h"
#include "controls/ZarnColors.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/Styles.h"
#include "settings/PreferenceTable.h"
#include "settings/Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <QSpinBox>
#include <algorithm>

#include <array>

using namespace zarn;

namespace {

// Factory values of the three colour preferences. SetFactory stores them, and MakeColourBox lists
// them first, so a factory colour always matches a listed entry.
constexpr int FactoryReadOnly = 16777200;
constexpr int FactoryFocus = 14745599;
constexpr int FactoryHot = 13959039;

// Draws a 16 by 12 pixmap in the colour with a one-pixel outline. The painter is a temporary, so
// painting ends with the statement, before the pixmap becomes the icon.
QIcon Swatch(const QColor& C) {
    QPixmap Pix(16, 12);
    Pix.fill(C);
    QPainter(&Pix).drawRect(0, 0, 15, 11);
    return QIcon(Pix);
}

// Gives an upper-case #RRGGBB name, or "(none)" when ToQColor gives an invalid colour.
QString ColourName(TZarnColor Value) {
    const QColor C = ToQColor(Value);
    return C.isValid() ? C.name(QColor::HexRgb).toUpper() : QStringLiteral("(none)");
}

// Shows Value in the box, adding it when it is not one of the listed colours.
void SetBoxColour(QComboBox* Box, TZarnColor Value) {
    // findData compares the stored int value. A value not listed is appended once, and later calls
    // with the same value find that entry instead of adding another.
    int Index = Box->findData(Value);
    if (Index < 0) {
        Box->addItem(Swatch(ToQColor(Value)), ColourName(Value), Value);
        Index = Box->count() - 1;
    }
    Box->setCurrentIndex(Index);
}

QComboBox* MakeColourBox(QWidget* Parent, const QString& Name) {
    auto* Box = new QComboBox(Parent);
    Box->setObjectName(Name);
    Box->setAccessibleName(Name);
    // Nine entries: the three factory colours, then six fixed ones. Each item's data is its colour
    // value, which ColourChosen and PickColour read back with currentData().toInt().
    for (TZarnColor C : {FactoryReadOnly, FactoryFocus, FactoryHot, ZarnRGB(255, 255, 255),
                         ZarnRGB(192, 192, 192), ZarnRGB(255, 255, 192), ZarnRGB(192, 255, 192),
                         ZarnRGB(192, 224, 255), ZarnRGB(255, 224, 192)})
        Box->addItem(Swatch(ToQColor(C)), ColourName(C), C);
    return Box;
}

QGroupBox* MakeRadioGroup(QWidget* Parent, const QString& Name, const QString& Caption,
                          const QStringList& Items, QButtonGroup*& Group, int Columns = 1) {
    auto* Box = new QGroupBox(Caption, Parent);
    Box->setObjectName(Name);
    Box->setAccessibleName(Caption);
    auto* Grid = new QGridLayout(Box);
    Group = new QButtonGroup(Box);
    // Rows is the item count divided by Columns, rounded up, and items fill column by column. With
    // 5 items in 2 columns, Rows is 3. Items 0 to 2 go down column 0 (I % 3 gives the row, I / 3
    // the column), and items 3 and 4 go into column 1.
    const int Rows = (static_cast<int>(Items.size()) + Columns - 1) / Columns;
    for (int I = 0; I < Items.size(); ++I) {
        auto* Radio = new QRadioButton(Items[I], Box);
        Radio->setObjectName(Name + QString::number(I));
        // The button id equals the item's index. The idClicked handlers and UpdateChanges rely on
        // this when they map ids to values.
        Group->addButton(Radio, I);
        Grid->addWidget(Radio, I % Rows, I / Rows);
    }
    return Box;
}

QCheckBox* MakeCheck(QWidget* Parent, const QString& Name, const QString& Caption) {
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(Name);
    Box->setAccessibleName(Caption);
    return Box;
}

// Text that stays readable on a field colour whatever the style's own text colour.
QColor InkFor(const QColor& Back) {
    // Lightness runs from 0 to 255. Below 128 the text is white, otherwise black. An invalid
    // colour also gets black.
    return Back.isValid() && Back.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

QString SciText(double Value) {
    // The C locale keeps the dot as the decimal sign whatever the system locale. This matches the
    // validators and the parse in SciEdited. With 15 significant digits, 1e9 shows as 1000000000,
    // and exponent form appears only for very large or very small magnitudes.
    return QLocale::c().toString(Value, 'g', 15);
}

} // namespace

TPrefUIForm::TPrefUIForm(TGeneralDM& DM, QWidget* Parent)
    : TPrefBaseForm(DM, QStringLiteral("  User Interface"), Topic, Parent) {
    setObjectName(QStringLiteral("PrefUIForm"));
    createWidgets();
    createConnections();
    // UpdateForm: preferences, language texts, controls.
    UpdatePreferences();
    // UpdateLanguage needs the colour labels, buttons and boxes that createWidgets made, since it
    // writes their texts and hints.
    UpdateLanguage();
    UpdateChanges();
    // The focus goes to the first style button. This needs StyleNames to give at least one name,
    // or button(0) is null.
    setFocusProxy(Ui.StyleGroup->button(0));
}

void TPrefUIForm::createWidgets() {
    auto* Grid = new QGridLayout;
    Body()->addLayout(Grid);
    Body()->addStretch();
    Ui.StyleRG =
        MakeRadioGroup(this, QStringLiteral("StyleRG"), QStringLiteral("Choose Display Style"),
                       StyleNames(), Ui.StyleGroup, 2);
    // The style group spans rows 0 and 1 of column 0. Language sits above thousands in column 1,
    // and the checks column fills column 2.
    Grid->addWidget(Ui.StyleRG, 0, 0, 2, 1);
    Ui.LanguageRG = MakeRadioGroup(
        this, QStringLiteral("LanguageRG"), QStringLiteral("Choose Language to Display"),
        {QStringLiteral("English (International)"), QStringLiteral("English (US)")},
        Ui.LanguageGroup);
    Grid->addWidget(Ui.LanguageRG, 0, 1);
    Ui.ThousandsRG =
        MakeRadioGroup(this, QStringLiteral("ThousandsRG"), QStringLiteral("Thousands Separators"),
                       {QStringLiteral("Do not Show"), QStringLiteral("Show Standard"),
                        QStringLiteral("Show using Lakh Format")},
                       Ui.ThousandsGroup);
    Grid->addWidget(Ui.ThousandsRG, 1, 1);

    auto* Checks = new QVBoxLayout;
    Ui.TrimTrailingCB =
        MakeCheck(this, QStringLiteral("TrimTrailingCB"), QStringLiteral("Trim Trailing Zeroes"));
    Ui.LeadingZeroesCB = MakeCheck(this, QStringLiteral("LeadingZeroesCB"),
                                   QStringLiteral("Show Leading Zeroes on Secondary Units?"));
    Ui.PrefixFnCB = MakeCheck(this, QStringLiteral("PrefixFnCB"),
                              QStringLiteral("Prefix Operation for Functions?"));
    Ui.PrecedenceCB = MakeCheck(this, QStringLiteral("PrecedenceCB"),
                                QStringLiteral("Normal Precedence for Operators?"));
    Ui.ShowHintCB =
        MakeCheck(this, QStringLiteral("ShowHintCB"), QStringLiteral("Show Tool Tips (Hints)?"));
    for (QCheckBox* B :
         {Ui.TrimTrailingCB, Ui.LeadingZeroesCB, Ui.PrefixFnCB, Ui.PrecedenceCB, Ui.ShowHintCB})
        Checks->addWidget(B);
    auto* Sci = new QGroupBox(QStringLiteral("Scientific Notation"), this);
    auto* SciGrid = new QGridLayout(Sci);
    auto AddSci = [&](QLineEdit*& Edit, const QString& Name, const QString& Caption, int Row) {
        Edit = new QLineEdit(Sci);
        Edit->setObjectName(Name);
        Edit->setAccessibleName(Caption);
        // Accepts 0 up to 1e300 with up to 15 decimals in exponent form, read with the C locale.
        // QLineEdit emits editingFinished only for acceptable input, and SciEdited still turns
        // away a value of 0.
        auto* V = new QDoubleValidator(0, 1e300, 15, Edit);
        V->setNotation(QDoubleValidator::ScientificNotation);
        V->setLocale(QLocale::c());
        Edit->setValidator(V);
        SciGrid->addWidget(new QLabel(Caption, Sci), Row, 0);
        SciGrid->addWidget(Edit, Row, 1);
    };
    AddSci(Ui.MaxValue, QStringLiteral("MaxValue"), QStringLiteral("Max Value:"), 0);
    AddSci(Ui.MinValue, QStringLiteral("MinValue"), QStringLiteral("Min Value:"), 1);
    FInputKeys->Add(Ui.MaxValue);
    FInputKeys->Add(Ui.MinValue);
    Checks->addWidget(Sci);
    auto* Inches = new QHBoxLayout;
    Ui.InchFractionCB = new QComboBox(this);
    Ui.InchFractionCB->setObjectName(QStringLiteral("InchFractionCB"));
    Ui.InchFractionCB->setAccessibleName(QStringLiteral("Inches"));
    // Data 0 stands for decimal display. The other entries carry their denominator, so "Nearest
    // 1/16" passes 16 to SetInchFraction.
    Ui.InchFractionCB->addItem(QStringLiteral("Decimal"), 0);
    for (const int D : {2, 4, 8, 16, 32, 64})
        Ui.InchFractionCB->addItem(QStringLiteral("Nearest 1/") + QString::number(D), D);
    auto* InchesLbl = new QLabel(QStringLiteral("&Inches:"), this);
    InchesLbl->setBuddy(Ui.InchFractionCB);
    Inches->addWidget(InchesLbl);
    Inches->addWidget(Ui.InchFractionCB, 1);
    Checks->addLayout(Inches);
    Ui.KeepLogCB = MakeCheck(this, QStringLiteral("KeepLogCB"),
                             QStringLiteral("Keep the conversion log between sessions"));
    Checks->addWidget(Ui.KeepLogCB);
    Checks->addStretch();
    Grid->addLayout(Checks, 0, 2, 2, 1);

    auto* Fonts = new QGridLayout;
    Ui.DefaultFCB = new QFontComboBox(this);
    Ui.DefaultFCB->setObjectName(QStringLiteral("DefaultFCB"));
    Ui.DefaultFCB->setAccessibleName(QStringLiteral("Default Font"));
    Ui.DefSizeSE = new QSpinBox(this);
    Ui.DefSizeSE->setObjectName(QStringLiteral("DefSizeSE"));
    Ui.DefSizeSE->setAccessibleName(QStringLiteral("Font Size"));
    // The same table lookup as the other spins, so a typed size outside the range is clamped
    // before it can be stored.
    const TZarnPrefRange Sizes = PreferenceRange(&TZarnPrefValues::FontSize);
    Ui.DefSizeSE->setRange(Sizes.Min, Sizes.Max);
    Ui.DefSizeSE->setKeyboardTracking(false); // typed sizes apply on leaving
    FInputKeys->Add(Ui.DefSizeSE);
    Fonts->addWidget(new QLabel(QStringLiteral("Default Font"), this), 0, 0);
    Fonts->addWidget(Ui.DefaultFCB, 0, 1);
    Fonts->addWidget(Ui.DefSizeSE, 0, 2);
    auto AddColour = [&](QLabel*& Lbl, QComboBox*& Box, QPushButton*& Btn, const QString& Name,
                         int Row) {
        // The label starts empty; UpdateLanguage writes "Colour" or "Color" into it.
        Lbl = new QLabel(this);
        Box = MakeColourBox(this, Name);
        Btn = new QPushButton(QStringLiteral("..."), this);
        // Gives names such as PickROCCB, so each button is found by its box's name.
        Btn->setObjectName(QStringLiteral("Pick") + Name);
        Btn->setAccessibleName(QStringLiteral("Choose from dialog"));
        Btn->setMaximumWidth(32);
        Fonts->addWidget(Lbl, Row, 0);
        Fonts->addWidget(Box, Row, 1);
        Fonts->addWidget(Btn, Row, 2);
    };
    // Rows 1 to 3 of the font grid, under the default font on row 0.
    AddColour(Ui.ROLbl, Ui.ROCCB, Ui.PickROColourBtn, QStringLiteral("ROCCB"), 1);
    AddColour(Ui.FocusLbl, Ui.FocusCCB, Ui.PickFocusColourBtn, QStringLiteral("FocusCCB"), 2);
    AddColour(Ui.HotLbl, Ui.HotCCB, Ui.PickHotColourBtn, QStringLiteral("HotCCB"), 3);
    // The font grid spans columns 0 and 1 of the lowest row, next to the sample controls in column
    // 2.
    Grid->addLayout(Fonts, 2, 0, 1, 2);

    auto* Samples = new QGroupBox(QStringLiteral("Sample Controls"), this);
    auto* SampleGrid = new QGridLayout(Samples);
    Ui.NormalEdit = new QLineEdit(QStringLiteral("Normal"), Samples);
    Ui.NormalEdit->setObjectName(QStringLiteral("NormalEdit"));
    Ui.ReadOnlyEdit = new QLineEdit(QStringLiteral("123.45"), Samples);
    Ui.ReadOnlyEdit->setObjectName(QStringLiteral("ReadOnlyEdit"));
    // ApplySampleColours gives this read-only field the Read Only colour. NormalEdit shows the
    // hover and focus colours.
    Ui.ReadOnlyEdit->setReadOnly(true);
    Ui.ReadOnlyEdit->setAlignment(Qt::AlignRight);
    // Each label names its field (for screen readers too).
    auto* NormalLbl = new QLabel(QStringLiteral("Normal Edit:"), Samples);
    NormalLbl->setBuddy(Ui.NormalEdit);
    auto* ReadOnlyLbl = new QLabel(QStringLiteral("Read Only Edit:"), Samples);
    ReadOnlyLbl->setBuddy(Ui.ReadOnlyEdit);
    SampleGrid->addWidget(NormalLbl, 0, 0);
    SampleGrid->addWidget(Ui.NormalEdit, 0, 1);
    SampleGrid->addWidget(ReadOnlyLbl, 1, 0);
    SampleGrid->addWidget(Ui.ReadOnlyEdit, 1, 1);
    Grid->addWidget(Samples, 2, 2);

    SetHint(Ui.StyleRG, QStringLiteral("Choose Visual Style"));
    SetHint(Ui.LanguageRG, QStringLiteral("Choose Language to Display"));
    SetHint(Ui.ThousandsRG, QStringLiteral("Choose how Thousands Separators should be displayed."));
    SetHint(Ui.TrimTrailingCB,
            QStringLiteral("Trim Trailing Zeroes after the Decimal Point.<br>If Decimal Places "
                           "is set sufficiently high then when this is checked it will act like "
                           "a <em>floating decimal point</em>."));
    SetHint(Ui.LeadingZeroesCB,
            QStringLiteral("When displaying mixed units, like degrees and minutes, then when "
                           "checked secondary (and following) units will show leading zeroes."));
    SetHint(Ui.PrefixFnCB,
            QStringLiteral("If checked then many of the functions (in Calculator and "
                           "Expressions) will work as prefix functions - thus 5 + log 10 would "
                           "be used instead of 5 + 10 log."));
    SetHint(Ui.PrecedenceCB, QStringLiteral("If checked then 5 + 2 x 3 = 11.<br>If unchecked "
                                            "then 5 + 2 x 3 = 21."));
    SetHint(Ui.ShowHintCB,
            QStringLiteral("When Checked <b>Tool Tips</b> or Hints are shown when the Mouse "
                           "passes over Controls that have Hints."));
    // "Font to used" in the source text is a plain slip; the hint reads "Font to use".
    SetHint(Ui.DefaultFCB, QStringLiteral("Font to use as the base for Display.<br>Not all "
                                          "Fonts will look as equally good."));
    SetHint(Ui.DefSizeSE, QStringLiteral("Font Size to use for Display.<br>If set too large "
                                         "then display anomalies will occur."));
    SetHint(Ui.MaxValue, QStringLiteral("Any value with a Magnitude greater than this will be "
                                        "displayed in Scientific Notation."));
    SetHint(Ui.MinValue, QStringLiteral("Any value with a Magnitude less than this will be "
                                        "displayed in Scientific Notation."));
    SetHint(Ui.InchFractionCB,
            QStringLiteral("Feet / Inches and Inches shown as fractions of an inch, as "
                           "<b>5' 6 3/8\"</b>, or with decimals."));
    SetHint(Ui.KeepLogCB, QStringLiteral("When checked the conversion log, with its comments "
                                         "and time stamps, is kept for the next start."));
    SetHint(Ui.NormalEdit, QStringLiteral("This is a Normal Edit"));
    SetHint(Ui.ReadOnlyEdit,
            QStringLiteral("This is a Read Only Numeric Edit with a Positive Value"));
}

void TPrefUIForm::createConnections() {
    connect(Ui.StyleGroup, &QButtonGroup::idClicked, this, &TPrefUIForm::StyleChosen);
    connect(Ui.LanguageGroup, &QButtonGroup::idClicked, this, &TPrefUIForm::LanguageChosen);
    connect(Ui.ThousandsGroup, &QButtonGroup::idClicked, this, &TPrefUIForm::ThousandsChosen);
    // The lambdas capture the section itself, not the local reference. They stay valid after this
    // method returns for as long as the formatter's section lives.
    TZarnFloatSection& F = *FDM.DefFormatter.GetFloatSettings();
    // These four settings, like thousands and the scientific limits, change their stores without
    // emitting PreferencesChanged.
    connect(Ui.TrimTrailingCB, &QCheckBox::toggled, this, [this, &F](bool On) {
        if (!FFilling) F.SetTrimTrailingZeroes(On);
    });
    connect(Ui.LeadingZeroesCB, &QCheckBox::toggled, this, [this, &F](bool On) {
        if (!FFilling) F.SetLeadingZeroes(On);
    });
    connect(Ui.PrefixFnCB, &QCheckBox::toggled, this, [this](bool On) {
        if (!FFilling) FDM.ZarnCalculator.SetPrefixFunctions(On);
    });
    connect(Ui.PrecedenceCB, &QCheckBox::toggled, this, [this](bool On) {
        if (!FFilling) FDM.ZarnCalculator.SetPrecedence(On);
    });
    connect(Ui.InchFractionCB, &QComboBox::currentIndexChanged, this, [this] {
        if (FFilling) return;
        // The item's data is the denominator, or 0 for decimal.
        FDM.Converter.SetInchFraction(Ui.InchFractionCB->currentData().toInt());
        Q_EMIT PreferencesChanged();
    });
    connect(Ui.KeepLogCB, &QCheckBox::toggled, this, [this](bool On) {
        if (FFilling) return;
        FDM.Prefs().KeepLog = On;
        Q_EMIT PreferencesChanged();
    });
    connect(Ui.ShowHintCB, &QCheckBox::toggled, this, [this](bool On) {
        if (FFilling) return;
        FDM.Prefs().HintState = On ? TZarnHintState::hsOn : TZarnHintState::hsOff;
        Q_EMIT PreferencesChanged();
    });
    connect(Ui.DefaultFCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& Font) {
        if (FFilling) return;
        FDM.Prefs().Font = StdStr(Font.family());
        Q_EMIT PreferencesChanged();
    });
    connect(Ui.DefSizeSE, &QSpinBox::valueChanged, this, [this](int Size) {
        if (FFilling) return;
        FDM.Prefs().FontSize = Size;
        Q_EMIT PreferencesChanged();
    });
    for (QComboBox* Box : {Ui.ROCCB, Ui.FocusCCB, Ui.HotCCB})
        connect(Box, &QComboBox::currentIndexChanged, this, [this, Box] { ColourChosen(Box); });
    connect(Ui.PickROColourBtn, &QPushButton::clicked, this, [this] { PickColour(Ui.ROCCB); });
    connect(Ui.PickFocusColourBtn, &QPushButton::clicked, this,
            [this] { PickColour(Ui.FocusCCB); });
    connect(Ui.PickHotColourBtn, &QPushButton::clicked, this, [this] { PickColour(Ui.HotCCB); });
    // editingFinished comes on Enter or when the focus leaves, and only for input the validator
    // accepts.
    connect(Ui.MaxValue, &QLineEdit::editingFinished, this,
            [this] { SciEdited(Ui.MaxValue, true); });
    connect(Ui.MinValue, &QLineEdit::editingFinished, this,
            [this] { SciEdited(Ui.MinValue, false); });
}

// Maps the float section to the thousands buttons: 0 when separators are off, 2 for lakh format, 1
// for standard. The lakh flag counts only while separators are shown.
int TPrefUIForm::ThousandsIndex() const {
    const TZarnFloatSection& F = *FDM.DefFormatter.GetFloatSettings();
    if (!F.GetShowThousands()) return 0;
    return F.GetLakhFormatting() ? 2 : 1;
}

void TPrefUIForm::UpdateChanges() {
    FFilling = true;
    const TZarnPrefValues& P = FDM.Prefs();
    const TZarnFloatSection& F = *FDM.DefFormatter.GetFloatSettings();
    // A stored style below 0, or StyleCount or above, checks the first style button instead. The
    // stored value itself is left as it is.
    const int Style = P.WindowStyle >= 0 && P.WindowStyle < StyleCount ? P.WindowStyle : 0;
    Ui.StyleGroup->button(Style)->setChecked(true);
    // Every language other than English (US) checks button 0.
    Ui.LanguageGroup->button(P.Language == TZarnLanguage::elEnglishUS ? 1 : 0)->setChecked(true);
    Ui.ThousandsGroup->button(ThousandsIndex())->setChecked(true);
    Ui.TrimTrailingCB->setChecked(F.GetTrimTrailingZeroes());
    Ui.LeadingZeroesCB->setChecked(F.GetLeadingZeroes());
    Ui.PrefixFnCB->setChecked(FDM.ZarnCalculator.GetPrefixFunctions());
    Ui.PrecedenceCB->setChecked(FDM.ZarnCalculator.GetPrecedence());
    Ui.ShowHintCB->setChecked(P.HintsShown());
    // The family in use: a stored one this machine lacks stays stored until another is chosen.
    Ui.DefaultFCB->setCurrentFont(PreferenceFont(P));
    Ui.DefSizeSE->setValue(P.FontSize);
    // SetBoxColour may append the stored colour to the box. The index change it causes writes
    // nothing back, because FFilling is set.
    SetBoxColour(Ui.ROCCB, P.ReadOnlyColor);
    SetBoxColour(Ui.FocusCCB, P.OnFocusColor);
    SetBoxColour(Ui.HotCCB, P.HotColor);
    Ui.MaxValue->setText(SciText(F.GetSciMax()));
    Ui.MinValue->setText(SciText(F.GetSciMin()));
    // findData gives -1 when the converter holds a value not among 0, 2, 4, ... 64. std::max then
    // shows the Decimal entry, and the converter keeps its value.
    Ui.InchFractionCB->setCurrentIndex(
        std::max(0, Ui.InchFractionCB->findData(FDM.Converter.GetInchFraction())));
    Ui.KeepLogCB->setChecked(P.KeepLog);
    FFilling = false;
    // Runs after FFilling is cleared. It only reads the preferences and repaints the samples.
    ApplySampleColours();
}

void TPrefUIForm::SetFactory() {
    TZarnPrefValues& P = FDM.Prefs();
    TZarnFloatSection& F = *FDM.DefFormatter.GetFloatSettings();
    // The factory colours match the first three entries of each colour box, so UpdateChanges
    // selects them without adding items.
    P.ReadOnlyColor = FactoryReadOnly;
    P.OnFocusColor = FactoryFocus;
    P.HotColor = FactoryHot;
    P.WindowStyle = 0;
    // The style is applied at once, since the style buttons' handler doesn't run while
    // UpdateChanges fills them.
    ApplyStyle(0);
    P.Language = TZarnLanguage::elEnglishInt;
    // Emitted right after the language is written, before the other factory values are set.
    Q_EMIT LanguageChanged();
    P.Font = "Segoe UI";
    P.FontSize = 9;
    F.SetTrimTrailingZeroes(false);
    F.SetLeadingZeroes(false);
    F.SetLakhFormatting(false);
    // Separators on without lakh reads back as index 1, Show Standard.
    F.SetShowThousands(true);
    F.SetSciMax(1e9);
    F.SetSciMin(1e-7);
    FDM.ZarnCalculator.SetPrecedence(true);
    FDM.ZarnCalculator.SetPrefixFunctions(true);
    // 0 is the Decimal entry of the inch box.
    FDM.Converter.SetInchFraction(0);
    P.KeepLog = true;
    // UpdateLanguage relabels the colour controls for English (International) before UpdateChanges
    // refills every control with FFilling set. A single PreferencesChanged then announces the
    // whole change.
    UpdateLanguage();
    UpdateChanges();
    Q_EMIT PreferencesChanged();
}

void TPrefUIForm::StyleChosen(int Index) {
    if (FFilling) return;
    // Index is the button id, which is the position of the style in StyleNames.
    FDM.Prefs().WindowStyle = Index;
    ApplyStyle(Index);
    Q_EMIT PreferencesChanged();
}

void TPrefUIForm::LanguageChosen(int Index) {
    if (FFilling) return;
    // Id 1 is English (US); id 0 gives English (International).
    FDM.Prefs().Language = Index == 1 ? TZarnLanguage::elEnglishUS : TZarnLanguage::elEnglishInt;
    // The window relabels its own colour controls before other windows hear of the change.
    UpdateLanguage();
    Q_EMIT LanguageChanged();
}

void TPrefUIForm::ThousandsChosen(int Index) {
    if (FFilling) return;
    TZarnFloatSection& F = *FDM.DefFormatter.GetFloatSettings();
    // The inverse of ThousandsIndex. Index 0 turns both flags off, 1 shows separators without
    // lakh, and 2 turns both on.
    F.SetShowThousands(Index > 0);
    F.SetLakhFormatting(Index == 2);
}

void TPrefUIForm::ColourChosen(QComboBox* Box) {
    if (FFilling) return;
    const int Value = Box->currentData().toInt();
    TZarnPrefValues& P = FDM.Prefs();
    // Only the three colour boxes are connected here, so a box that is neither ROCCB nor FocusCCB
    // is HotCCB.
    if (Box == Ui.ROCCB)
        P.ReadOnlyColor = Value;
    else if (Box == Ui.FocusCCB)
        P.OnFocusColor = Value;
    else
        P.HotColor = Value;
    // Every colour reaches the open windows at once, not only at the next other change.
    Q_EMIT PreferencesChanged();
    ApplySampleColours();
}

void TPrefUIForm::PickColour(QComboBox* Box) {
    TZarnPrefValues& P = FDM.Prefs();
    // The dialog offers the custom colours kept in the preferences; a slot never set offers
    // white, the dialog's own blank.
    std::array<QColor, CustomColourCount> Offered;
    for (std::size_t I = 0; I < CustomColourCount; ++I) {
        int Value = 0;
        Offered[I] =
            CustomColourValue(P.CustomColours[I], Value) ? ToQColor(Value) : QColor(Qt::white);
        // The dialog's custom colours are shared by every QColorDialog, so they are reloaded from
        // the preferences before each opening.
        QColorDialog::setCustomColor(static_cast<int>(I), Offered[I]);
    }
    // The dialog opens on the colour the box currently shows.
    QColorDialog Dialog(ToQColor(Box->currentData().toInt()), this);
    Dialog.setObjectName(QStringLiteral("ColourDialog"));
    // Cancelling leaves the preferences, the custom slots and the box unchanged.
    if (Dialog.exec() != QDialog::Accepted) return;
    // Kept: every slot set before or changed now (as the dialog's OK keeps them).
    for (std::size_t I = 0; I < CustomColourCount; ++I) {
        const QColor Now = QColorDialog::customColor(static_cast<int>(I));
        // A slot that was empty and is still the white it was offered stays empty. A slot that had
        // text, or now holds another colour, is written again.
        if (!P.CustomColours[I].empty() || Now != Offered[I])
            P.CustomColours[I] = CustomColourText(I, FromQColor(Now));
    }
    // Selecting the colour in the box fires currentIndexChanged. ColourChosen then stores it and
    // emits PreferencesChanged. Choosing the colour already shown changes no index and stores
    // nothing.
    if (Dialog.selectedColor().isValid()) SetBoxColour(Box, FromQColor(Dialog.selectedColor()));
}

void TPrefUIForm::SciEdited(QLineEdit* Edit, bool Max) {
    TZarnFloatSection& F = *FDM.DefFormatter.GetFloatSettings();
    bool Ok = false;
    const double Value = QLocale::c().toDouble(Edit->text().trimmed(), &Ok);
    // Text that doesn't parse leaves Ok false, and 0 passes the validator, so both leave the
    // section unchanged. Typing 1e12 into Max Value sets SciMax to 1e12, and the field then shows
    // 1000000000000.
    if (Ok && Value > 0) {
        if (Max)
            F.SetSciMax(Value);
        else
            F.SetSciMin(Value);
    }
    // Whatever the section kept (it may refuse a value) is what the field shows.
    Edit->setText(SciText(Max ? F.GetSciMax() : F.GetSciMin()));
}

void TPrefUIForm::ApplySampleColours() {
    const TZarnPrefValues& P = FDM.Prefs();
    // The read-only sample takes the Read Only colour as its base and a text colour from InkFor
    // that stays readable on it.
    QPalette Pal = Ui.ReadOnlyEdit->palette();
    const QColor Base = ToQColor(P.ReadOnlyColor);
    Pal.setColor(QPalette::Base, Base);
    Pal.setColor(QPalette::Text, InkFor(Base));
    Ui.ReadOnlyEdit->setPalette(Pal);
    // Hover and focus each get a background and a matching ink. The focus rule comes later, so it
    // takes precedence while the mouse is over the focused field.
    Ui.NormalEdit->setStyleSheet(
        QStringLiteral("QLineEdit:hover { background: %1; color: %2; } "
                       "QLineEdit:focus { background: %3; color: %4; }")
            .arg(ToQColor(P.HotColor).name(), InkFor(ToQColor(P.HotColor)).name(),
                 ToQColor(P.OnFocusColor).name(), InkFor(ToQColor(P.OnFocusColor)).name()));
}

void TPrefUIForm::UpdatePreferences() {
    TPrefBaseForm::UpdatePreferences();
    // Repaints the samples after every base refresh, so they follow the current preference
    // colours.
    ApplySampleColours();
}

void TPrefUIForm::UpdateLanguage() {
    const bool US = FDM.Prefs().Language == TZarnLanguage::elEnglishUS;
    // Only the spelling of "Colour" differs between the two languages in this window.
    const QString Colour = US ? QStringLiteral("Color") : QStringLiteral("Colour");
    Ui.ROLbl->setText(QStringLiteral("Read Only ") + Colour);
    Ui.FocusLbl->setText(QStringLiteral("Focus ") + Colour);
    Ui.HotLbl->setText(QStringLiteral("Hot ") + Colour);
    for (QPushButton* B : {Ui.PickROColourBtn, Ui.PickFocusColourBtn, Ui.PickHotColourBtn})
        SetHint(B, QStringLiteral("Choose ") + Colour + QStringLiteral(" from Dialog"));
    SetHint(Ui.ROCCB, Colour + QStringLiteral(" of Editable Control when <b>Read Only</b>."));
    SetHint(Ui.FocusCCB,
            Colour + QStringLiteral(" of Editable Control when it has the <b>Focus</b>."));
    SetHint(Ui.HotCCB, Colour + QStringLiteral(" of Editable Control when the <b>Mouse "
                                               "Passes</b> over it, and it is not Read Only nor "
                                               "has the Focus."));
    // Runs the base refresh last, so the hints just set are refreshed with the window's font and
    // language.
    TPrefBaseForm::UpdatePreferences();
}

/*
 * Keeps a list of user-defined units and resolves each one to a row against a built-in base unit.
 * Each unit is a text definition of a name, an optional US name and abbreviation, a factor, an
 * optional offset and the unit it is defined on. Check validates a whole candidate list in three
 * passes: each entry's own texts and name clashes, then the unit it names, then chains through
 * other custom units with cycle detection and composition of factors. Add, Replace and Commit
 * apply a list only when all of it passes, while Load and Import keep what passes and report the
 * rest. The parallel vectors FDefs, FRows, FRefs and FOwn share positions and are rewritten only
 * by Take and Remove.
 */
#include "conversion/CustomUnits.h"

#include "conversion/UnitConversion.h"
#include "foundation/TextUtils.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace zarn {

namespace {

using enum TZarnCustomUnitProblem;

std::string Quoted(const std::string& Text) {
    return "\"" + Text + "\"";
}

// Every refusal goes through this exception. Check catches it for each entry and keeps its
// problem, text and name part.
[[noreturn]] void Fail(TZarnCustomUnitProblem Problem, const std::string& Text,
                       TZarnCustomUnitName Name = TZarnCustomUnitName::cnNone) {
    throw EZarnCustomUnitError(Problem, Text, Name);
}

// Names live in section headers of the file and are looked up as "#N" indexes: brackets,
// control characters and a leading "#" would break one or the other.
void CheckText(const std::string& What, TZarnCustomUnitName Name, const std::string& Text,
               std::size_t Limit) {
    // Length counts UTF-8 characters, not bytes. Text must not be empty, because the "#" test
    // reads its first character; every caller tests for emptiness first.
    if (Utf8Length(Text) > Limit)
        Fail(cpNameTooLong,
             "The " + What + " " + Quoted(Text) + " is longer than " + std::to_string(Limit) +
                 " characters.",
             Name);
    for (char C : Text) {
        const auto U = static_cast<unsigned char>(C);
        // Bytes below 0x20 and DEL are refused. Bytes of 0x80 and above pass, so multibyte UTF-8
        // characters are allowed.
        if (U < 0x20 || U == 0x7F)
            Fail(cpNameBadCharacter,
                 "The " + What + " " + Quoted(Text) + " holds a control character.", Name);
        if (C == '[' || C == ']')
            Fail(cpNameBadCharacter,
                 "The " + What + " " + Quoted(Text) + " holds \"" + C + "\", which it cannot hold.",
                 Name);
    }
    if (Text.front() == '#')
        Fail(cpNameBadCharacter, "The " + What + " " + Quoted(Text) + " begins with \"#\".", Name);
}

// The value of a factor or offset text, or the problem that names it.
Extended Evaluated(const TZarnUnitEvaluator& Evaluate, const std::string& What,
                   const std::string& Unit, const std::string& Text,
                   TZarnCustomUnitProblem Unreadable, TZarnCustomUnitProblem NotFinite) {
    Extended Value = 0;
    // Only a std::exception becomes the Unreadable problem, with the evaluator's message appended
    // when it has one. Other exception types leave this function unchanged.
    try {
        Value = Evaluate(Text);
    } catch (const std::exception& E) {
        std::string Why = E.what();
        Fail(Unreadable, "The " + What + " " + Quoted(Text) + " of " + Unit + " cannot be read" +
                             (Why.empty() ? "." : ": " + Why + "."));
    }
    // Beyond a double, every value converted would overflow.
    if (!std::isfinite(static_cast<double>(Value)))
        Fail(NotFinite,
             "The " + What + " " + Quoted(Text) + " of " + Unit + " is not a finite number.");
    return Value;
}

// Who owns a text of a measurement, and what it names.
struct TOwner {
    std::string Label; // the owner's name, for messages
    int Target;        // a built-in unit index, or -1 - position of a custom unit
};

// One set per measurement, holding the texts of its built-in units and of the custom units
// accepted so far, in the three maps that a unit lookup searches.
struct TTexts {
    std::unordered_map<std::string, TOwner> Names;        // names and US names, lower case
    std::unordered_map<std::string, TOwner> Abbrevs;      // exact case
    std::unordered_map<std::string, TOwner> LowerAbbrevs; // lower case
    bool Loaded = false;

    // The first owner of each text keeps it.
    void Add(const std::string& Name, const std::string& USName, const std::string& Abbrev,
             int Target) {
        // A US name that equals the name apart from case lowercases to the same key, so
        // try_emplace leaves the single entry in place.
        const TOwner Owner{Name, Target};
        Names.try_emplace(LowerCaseText(Name), Owner);
        if (!USName.empty()) Names.try_emplace(LowerCaseText(USName), Owner);
        if (!Abbrev.empty()) {
            Abbrevs.try_emplace(Abbrev, Owner);
            LowerAbbrevs.try_emplace(LowerCaseText(Abbrev), Owner);
        }
    }
    // A name clashes with any name or abbreviation in any case.
    const TOwner* NameClash(const std::string& Text) const {
        // Example: with an abbreviation "ft" stored, the name "FT" clashes through LowerAbbrevs.
        const std::string Lower = LowerCaseText(Text);
        if (auto It = Names.find(Lower); It != Names.end()) return &It->second;
        if (auto It = LowerAbbrevs.find(Lower); It != LowerAbbrevs.end()) return &It->second;
        return nullptr;
    }
    // An abbreviation with an abbreviation of the same case, or with a name in any case
    // (the lookup tries names first, so it could never be reached).
    const TOwner* AbbrevClash(const std::string& Text) const {
        // Example: "MM" passes next to an abbreviation "mm", but not next to a unit named "mm".
        if (auto It = Abbrevs.find(Text); It != Abbrevs.end()) return &It->second;
        if (auto It = Names.find(LowerCaseText(Text)); It != Names.end()) return &It->second;
        return nullptr;
    }
    // What a unit text names, as the lookup finds it: a name in any case, an abbreviation in
    // exact case, an abbreviation in any case.
    const TOwner* Find(const std::string& Text) const {
        const std::string Lower = LowerCaseText(Text);
        if (auto It = Names.find(Lower); It != Names.end()) return &It->second;
        if (auto It = Abbrevs.find(Text); It != Abbrevs.end()) return &It->second;
        if (auto It = LowerAbbrevs.find(Lower); It != LowerAbbrevs.end()) return &It->second;
        return nullptr;
    }
};

// Built-in texts are loaded once per set, before any custom text is added, so the built-in units
// own every text they use and win any clash. Each built-in owner's target is its unit index.
void LoadBuiltIn(TTexts& Texts, const TZarnTableConversion& Family) {
    if (Texts.Loaded) return;
    Texts.Loaded = true;
    for (int U = 0; U < Family.NoBuiltInUnits(); ++U)
        Texts.Add(Family.UnitName(TZarnLanguage::elEnglishInt, U),
                  Family.UnitName(TZarnLanguage::elEnglishUS, U), Family.UnitAbbrev(U), U);
}

} // namespace

// Reads one plain number after trimming. A single leading "+" is skipped because from_chars takes
// none, and any trailing text refuses the whole number. Examples: " +2.5 " gives 2.5, while "2 m"
// and "++2" fail as not numbers. Negative values pass here and are refused later as factors. A
// value that from_chars reports as out of range raises the "too large" error.
Extended ReadPlainUnitNumber(const std::string& Text) {
    const std::string T = TrimBlanks(Text);
    Extended Value = 0;
    const char* First = T.data();
    const char* Last = T.data() + T.size();
    if (First != Last && *First == '+') ++First;
    const auto Result = std::from_chars(First, Last, Value);
    if (T.empty() || Result.ec == std::errc::invalid_argument || Result.ptr != Last)
        throw EZarnError(Quoted(T) + " is not a number");
    if (Result.ec == std::errc::result_out_of_range) throw EZarnError(Quoted(T) + " is too large");
    return Value;
}

// The result of checking one entry. Failed keeps only the first problem, so later passes cannot
// overwrite the reason an entry was refused.
struct TZarnCustomUnits::TOutcome {
    bool Ok = true;
    TZarnCustomUnitProblem Problem{};
    std::string Text;
    TZarnCustomUnitName Name = TZarnCustomUnitName::cnNone; // of a problem of names
    TZarnCustomUnitRow Row; // Factor and Offset against the unit named, then against Base
    // OwnFactor and OwnOffset stay as written against the named unit, while Row is rewritten
    // against the built-in base when a chain is resolved.
    Extended OwnFactor = 1, OwnOffset = 0;
    int Ref = -1;          // the position of the custom unit it is defined on, else -1
    bool NameFree = false; // passed the checks of its own texts and names

    void Failed(TZarnCustomUnitProblem P, std::string T,
                TZarnCustomUnitName N = TZarnCustomUnitName::cnNone) {
        if (!Ok) return;
        Ok = false;
        Problem = P;
        Text = std::move(T);
        Name = N;
    }
    [[noreturn]] void Throw() const { throw EZarnCustomUnitError(Problem, Text, Name); }
};

// A null evaluator falls back to ReadPlainUnitNumber, so factors and offsets must then be plain
// numbers.
TZarnCustomUnits::TZarnCustomUnits(TZarnUnitEvaluator Evaluate) : FEvaluate(std::move(Evaluate)) {
    if (!FEvaluate) FEvaluate = ReadPlainUnitNumber;
}

// Gives the positions in FDefs of one measurement's units, in list order; Rows returns them in the
// same order.
std::vector<std::size_t> TZarnCustomUnits::Of(TZarnMeasurement Measurement) const {
    std::vector<std::size_t> Out;
    for (std::size_t I = 0; I < FDefs.size(); ++I)
        if (FDefs[I].Measurement == Measurement) Out.push_back(I);
    return Out;
}

// Matches the name or the US name, trimmed and ignoring case, but never the abbreviation. The
// first match in list order wins.
std::optional<std::size_t> TZarnCustomUnits::Find(TZarnMeasurement Measurement,
                                                  std::string_view Name) const {
    const std::string Lower = LowerCaseText(TrimBlanks(Name));
    for (std::size_t I = 0; I < FDefs.size(); ++I)
        if (FDefs[I].Measurement == Measurement &&
            (LowerCaseText(FDefs[I].Name) == Lower ||
             (!FDefs[I].USName.empty() && LowerCaseText(FDefs[I].USName) == Lower)))
            return I;
    return std::nullopt;
}

// FRefs.at throws std::out_of_range for a position past the list. A built-in base is stored as -1
// and gives no position.
std::optional<std::size_t> TZarnCustomUnits::DefinedOn(std::size_t Position) const {
    const int Ref = FRefs.at(Position);
    if (Ref < 0) return std::nullopt;
    return static_cast<std::size_t>(Ref);
}

std::vector<TZarnCustomUnitRow> TZarnCustomUnits::Rows(TZarnMeasurement Measurement) const {
    std::vector<TZarnCustomUnitRow> Out;
    for (std::size_t I : Of(Measurement))
        Out.push_back(FRows[I]);
    return Out;
}

// Trims all six texts. A US name identical to the name in exact case is dropped, so "Foot"/"Foot"
// keeps no US name while "Foot"/"foot" keeps both.
TZarnCustomUnitDef TZarnCustomUnits::Cleaned(TZarnCustomUnitDef Def) {
    for (std::string* Text :
         {&Def.Name, &Def.USName, &Def.Abbrev, &Def.Factor, &Def.Offset, &Def.Unit})
        *Text = TrimBlanks(*Text);
    if (Def.USName == Def.Name) Def.USName.clear();
    return Def;
}

// Checks a full candidate list without changing any state and returns one outcome for each entry
// at the same position. Earlier entries win name clashes, but the unit an entry is defined on may
// come later in the list, because that lookup runs only after all names are registered.
std::vector<TZarnCustomUnits::TOutcome>
TZarnCustomUnits::Check(const TZarnUnitConversion& Built,
                        const std::vector<TZarnCustomUnitDef>& Defs) const {
    std::vector<TOutcome> Out(Defs.size());
    // One text set per measurement, filled lazily from Built.ConversionClass the first time an
    // entry of that measurement is checked.
    std::vector<TTexts> Texts(MeasurementCount);
    const auto MeasurementName = [&](TZarnMeasurement M) {
        return Built.GetMeasurementName(M, TZarnLanguage::elEnglishInt);
    };

    // Each entry on its own, then its names against the built-in units and the entries before.
    for (std::size_t I = 0; I < Defs.size(); ++I) {
        const TZarnCustomUnitDef& D = Defs[I];
        TOutcome& O = Out[I];
        try {
            // The checks run in a fixed order, and the first one that fails becomes the entry's
            // problem. Only the upper bound of the measurement code is tested.
            if (static_cast<int>(D.Measurement) >= MeasurementCount)
                Fail(cpUnitUnknown, "There is no measurement of code " +
                                        std::to_string(static_cast<int>(D.Measurement)) + ".");
            if (D.Name.empty())
                Fail(cpNameEmpty, "A unit needs a name.", TZarnCustomUnitName::cnName);
            CheckText("name", TZarnCustomUnitName::cnName, D.Name, MaxNameLength);
            if (!D.USName.empty())
                CheckText("US name", TZarnCustomUnitName::cnUSName, D.USName, MaxNameLength);
            if (!D.Abbrev.empty())
                CheckText("abbreviation", TZarnCustomUnitName::cnAbbrev, D.Abbrev, MaxAbbrevLength);
            if (D.Factor.empty()) Fail(cpFactorUnreadable, D.Name + " has no factor.");
            const Extended Factor = Evaluated(FEvaluate, "factor", D.Name, D.Factor,
                                              cpFactorUnreadable, cpFactorNotFinite);
            // The zero test is made in double, so a factor too small for a double counts as zero.
            if (static_cast<double>(Factor) == 0)
                Fail(cpFactorZero, "The factor of " + D.Name + " is zero.");
            if (Factor < 0)
                Fail(cpFactorNegative,
                     "The factor " + Quoted(D.Factor) + " of " + D.Name + " is negative.");
            Extended Offset = 0;
            // Only temperature may have an offset. An offset text on any other measurement is
            // refused before it is evaluated.
            if (!D.Offset.empty()) {
                if (D.Measurement != TZarnMeasurement::ectTemperature)
                    Fail(cpOffsetNotAllowed, D.Name + " has an offset, but only units of " +
                                                 MeasurementName(TZarnMeasurement::ectTemperature) +
                                                 " can have one.");
                Offset = Evaluated(FEvaluate, "offset", D.Name, D.Offset, cpOffsetUnreadable,
                                   cpOffsetNotFinite);
            }
            if (D.Unit.empty()) Fail(cpUnitEmpty, D.Name + " is defined on no unit.");
            // Base -1 and Key 0 are placeholders: the second pass sets Base, and Take assigns the
            // key.
            O.Row = {D.Name, D.USName, D.Abbrev, -1, Factor, Offset, 0};
            O.OwnFactor = Factor;
            O.OwnOffset = Offset;

            TTexts& T = Texts[static_cast<std::size_t>(D.Measurement)];
            LoadBuiltIn(T, Built.ConversionClass(D.Measurement));
            const std::string In = " in " + MeasurementName(D.Measurement);
            for (const std::string* Name : {&D.Name, &D.USName}) {
                if (Name->empty()) continue;
                // The name and the US name must each be free of every name and abbreviation, in
                // any case, of the built-in units and of the entries accepted before this one.
                // When the owner's label is the text itself, the message leaves out the "by" part.
                if (const TOwner* Owner = T.NameClash(*Name))
                    Fail(cpNameTaken,
                         "The name " + Quoted(*Name) + " is taken" + In +
                             (Owner->Label == *Name ? "." : " by " + Owner->Label + "."),
                         Name == &D.Name ? TZarnCustomUnitName::cnName
                                         : TZarnCustomUnitName::cnUSName);
            }
            if (!D.Abbrev.empty())
                if (const TOwner* Owner = T.AbbrevClash(D.Abbrev))
                    Fail(cpAbbrevTaken,
                         "The abbreviation " + Quoted(D.Abbrev) + " of " + D.Name + " is taken" +
                             In + " by " + Owner->Label + ".",
                         TZarnCustomUnitName::cnAbbrev);
            // Only an entry that passed every check registers its texts, with target -1 - I
            // (position 3 gives -4). An entry refused here never blocks a later one.
            T.Add(D.Name, D.USName, D.Abbrev, -1 - static_cast<int>(I));
            O.NameFree = true;
        } catch (const EZarnCustomUnitError& E) {
            // Exceptions of other types are not caught here and leave Check.
            O.Failed(E.Problem(), E.what(), E.Name());
        }
    }

    // The unit each entry is defined on. An entry refused above is still found by its name,
    // so that a unit defined on it says so.
    std::vector<std::unordered_map<std::string, std::size_t>> Refused(MeasurementCount);
    // Refused entries are indexed by lowercase name only, not by US name or abbreviation, and the
    // first position is kept. A unit defined on one of them then reports cpBaseSkipped instead of
    // an unknown unit.
    for (std::size_t I = 0; I < Defs.size(); ++I)
        if (!Out[I].NameFree && !Defs[I].Name.empty() &&
            static_cast<int>(Defs[I].Measurement) < MeasurementCount)
            Refused[static_cast<std::size_t>(Defs[I].Measurement)].try_emplace(
                LowerCaseText(Defs[I].Name), I);
    for (std::size_t I = 0; I < Defs.size(); ++I) {
        TOutcome& O = Out[I];
        // An entry already refused keeps its first problem and gets no base.
        if (!O.Ok) continue;
        const TZarnCustomUnitDef& D = Defs[I];
        const TZarnTableConversion& Family = Built.ConversionClass(D.Measurement);
        // The lookup sees the built-in units and every accepted entry of the measurement, so
        // forward references resolve.
        const TOwner* Owner = Texts[static_cast<std::size_t>(D.Measurement)].Find(D.Unit);
        if (!Owner) {
            const auto& Gone = Refused[static_cast<std::size_t>(D.Measurement)];
            if (auto It = Gone.find(LowerCaseText(D.Unit)); It != Gone.end())
                O.Failed(cpBaseSkipped, D.Name + " is defined on " + Defs[It->second].Name +
                                            ", which is refused.");
            else
                O.Failed(cpUnitUnknown, D.Name + " is defined on " + Quoted(D.Unit) +
                                            ", which is no unit of " +
                                            MeasurementName(D.Measurement) + ".");
        } else if (Owner->Target >= 0) {
            // A mixed unit cannot be a base. Any other built-in unit gives its index directly as
            // Row.Base.
            if (Family.IsMixedUnit(Owner->Target))
                O.Failed(cpUnitMixed,
                         D.Name + " cannot be defined on the mixed unit " + Owner->Label + ".");
            else
                O.Row.Base = Owner->Target;
        } else {
            // Decodes the target back to a position: if entry 4 names entry 7, the target is -8
            // and Ref becomes 7.
            O.Ref = -1 - Owner->Target;
        }
    }

    // Chains, walked without recursion: a long chain in a file must not exhaust the stack.
    enum class TState : std::uint8_t { sNew, sOnPath, sDone };
    // sOnPath marks the entries of the walk in progress and sDone those whose rows are final. A
    // path is fully marked sDone when its walk ends, so each entry is walked once.
    std::vector<TState> State(Defs.size(), TState::sNew);
    for (std::size_t Start = 0; Start < Defs.size(); ++Start) {
        std::vector<std::size_t> Path;
        std::size_t Cur = Start;
        // Follows Ref links until the walk reaches an entry seen before, a refused entry, or an
        // entry with a built-in base.
        while (State[Cur] == TState::sNew) {
            State[Cur] = TState::sOnPath;
            Path.push_back(Cur);
            if (!Out[Cur].Ok || Out[Cur].Ref < 0) break;
            Cur = static_cast<std::size_t>(Out[Cur].Ref);
        }
        // A circle exists only when the walk stopped on a node of its own path that is still valid
        // and points to a custom unit. A break always ends on Path.back() without such a link. A
        // self-reference is the one case where Cur is Path.back() and points to itself.
        if (State[Cur] == TState::sOnPath && Out[Cur].Ok && Out[Cur].Ref >= 0 &&
            (Path.back() != Cur || Out[Cur].Ref == static_cast<int>(Cur))) {
            // Cur is met again: the entries from it to the end of the path form a circle.
            std::size_t From = 0;
            while (Path[From] != Cur)
                ++From;
            // Example: A → B → C → A, walked from A, gives Path A, B, C with Cur A, and all three
            // fail with "A → B → C → A". Entries before From only lead into the circle and fail
            // below as cpBaseSkipped.
            std::string Circle;
            for (std::size_t K = From; K < Path.size(); ++K)
                Circle += Defs[Path[K]].Name + " \u2192 ";
            Circle += Defs[Cur].Name;
            for (std::size_t K = From; K < Path.size(); ++K) {
                const std::string& Name = Defs[Path[K]].Name;
                Out[Path[K]].Failed(cpCycle,
                                    From + 1 == Path.size()
                                        ? Name + " is defined on itself."
                                        : Name + " is defined in a circle: " + Circle + ".");
            }
        }
        // Unwinds from the end of the path, so the entry each one points to is already final,
        // either later on this path or done in an earlier walk.
        for (auto It = Path.rbegin(); It != Path.rend(); ++It) {
            TOutcome& O = Out[*It];
            State[*It] = TState::sDone;
            if (!O.Ok || O.Ref < 0) continue;
            const TOutcome& R = Out[static_cast<std::size_t>(O.Ref)];
            // A unit defined on a refused entry, including one that leads into a circle, is
            // refused with cpBaseSkipped.
            if (!R.Ok) {
                O.Failed(cpBaseSkipped, Defs[*It].Name + " is defined on " +
                                            Defs[static_cast<std::size_t>(O.Ref)].Name +
                                            ", which is refused.");
                continue;
            }
            // Composes two linear maps. R maps y to R.F·y + R.Off and O maps x to O.F·x + O.Off in
            // R, so the result is R.F·O.F·x + R.F·O.Off + R.Off. Example: R with factor 3 and
            // offset 10, under O with factor 2 and offset 5, gives factor 6 and offset 25.
            O.Row.Base = R.Row.Base;
            O.Row.Offset = R.Row.Factor * O.Row.Offset + R.Row.Offset;
            O.Row.Factor = R.Row.Factor * O.Row.Factor;
            // A product that overflows, a factor that underflows to zero or an offset that is not
            // finite refuses the entry, and the units defined on it then fail as cpBaseSkipped.
            if (!std::isfinite(static_cast<double>(O.Row.Factor)) ||
                static_cast<double>(O.Row.Factor) == 0 ||
                !std::isfinite(static_cast<double>(O.Row.Offset)))
                O.Failed(cpFactorNotFinite, "The factor of " + Defs[*It].Name + " against " +
                                                Defs[static_cast<std::size_t>(O.Ref)].Name +
                                                " is beyond the range of numbers.");
        }
    }
    return Out;
}

// The current keys by position, passed through Commit so that kept units keep their keys.
std::vector<int> TZarnCustomUnits::RowKeys() const {
    std::vector<int> Keys;
    for (const TZarnCustomUnitRow& Row : FRows)
        Keys.push_back(Row.Key);
    return Keys;
}

// All or nothing: the focus entry's problem is thrown first, otherwise the first failing entry's.
// The stored list changes only when every entry passes.
void TZarnCustomUnits::Commit(const TZarnUnitConversion& Built,
                              std::vector<TZarnCustomUnitDef> Defs, std::vector<int> Keys,
                              std::size_t Focus) {
    std::vector<TOutcome> Out = Check(Built, Defs);
    if (Focus < Out.size() && !Out[Focus].Ok) Out[Focus].Throw();
    for (const TOutcome& O : Out)
        if (!O.Ok) O.Throw();
    Take(std::move(Defs), std::move(Out), Keys);
}

void TZarnCustomUnits::Add(const TZarnUnitConversion& Built, TZarnCustomUnitDef Def) {
    std::vector<TZarnCustomUnitDef> Defs = FDefs;
    Defs.push_back(Cleaned(std::move(Def)));
    std::vector<int> Keys = RowKeys();
    // Key 0 makes Take draw a fresh key from FNextKey.
    Keys.push_back(0); // a new key
    Commit(Built, std::move(Defs), std::move(Keys), FDefs.size());
}

void TZarnCustomUnits::Replace(const TZarnUnitConversion& Built, std::size_t Position,
                               TZarnCustomUnitDef Def) {
    if (Position >= FDefs.size()) throw std::out_of_range("no custom unit at that position");
    std::vector<TZarnCustomUnitDef> Defs = FDefs;
    const TZarnCustomUnitDef Old = Defs[Position];
    Defs[Position] = Cleaned(std::move(Def));
    const TZarnCustomUnitDef& New = Defs[Position];
    // Definitions that name the unit (by any of its texts) name it by its new name.
    if (New.Name != Old.Name)
        for (std::size_t I = 0; I < Defs.size(); ++I)
            if (FRefs[I] == static_cast<int>(Position)) Defs[I].Unit = New.Name;
    // The key list is unchanged, so the replaced unit and all the others keep their keys.
    std::vector<int> Keys = RowKeys();
    Commit(Built, std::move(Defs), std::move(Keys), Position);
}

// Refuses while any unit is defined on this one and names them all, for example "A cannot be
// deleted: B, C are defined on it." Otherwise it erases the position from the four parallel
// vectors. Other rows are not recomputed, because their bases are built-in indexes.
void TZarnCustomUnits::Remove(std::size_t Position) {
    if (Position >= FDefs.size()) throw std::out_of_range("no custom unit at that position");
    const TZarnCustomUnitDef& Gone = FDefs[Position];
    std::string Users;
    int Count = 0;
    for (std::size_t I = 0; I < FDefs.size(); ++I)
        if (FRefs[I] == static_cast<int>(Position)) {
            Users += (Users.empty() ? "" : ", ") + FDefs[I].Name;
            ++Count;
        }
    if (Count > 0)
        Fail(cpInUse, Gone.Name + " cannot be deleted: " + Users + (Count == 1 ? " is" : " are") +
                          " defined on it.");
    FDefs.erase(FDefs.begin() + static_cast<std::ptrdiff_t>(Position));
    FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(Position));
    FRefs.erase(FRefs.begin() + static_cast<std::ptrdiff_t>(Position));
    FOwn.erase(FOwn.begin() + static_cast<std::ptrdiff_t>(Position));
    // References above the removed position move down by one. None can equal it, because that case
    // was refused above.
    for (int& Ref : FRefs)
        if (Ref > static_cast<int>(Position)) --Ref;
}

// Runs the check on a copy of the list, with Def replacing the entry at Replacing, or appended
// when Replacing is empty or past the end. It returns the resolved row with Key still 0. Only the
// focus entry's problem is thrown; failures of other entries are ignored.
TZarnCustomUnitRow TZarnCustomUnits::Try(const TZarnUnitConversion& Built, TZarnCustomUnitDef Def,
                                         std::optional<std::size_t> Replacing) const {
    std::vector<TZarnCustomUnitDef> Defs = FDefs;
    std::size_t Focus = Defs.size();
    if (Replacing && *Replacing < Defs.size()) {
        Focus = *Replacing;
        Defs[Focus] = Cleaned(std::move(Def));
    } else {
        Defs.push_back(Cleaned(std::move(Def)));
    }
    std::vector<TOutcome> Out = Check(Built, Defs);
    if (!Out[Focus].Ok) Out[Focus].Throw();
    return Out[Focus].Row;
}

// Installs the entries that passed and returns the others with their positions in Defs. A nonzero
// key at the same position is kept; a zero or missing key gets FNextKey, which only grows.
std::vector<TZarnCustomUnitSkip> TZarnCustomUnits::Take(std::vector<TZarnCustomUnitDef> Defs,
                                                        std::vector<TOutcome> Out,
                                                        const std::vector<int>& Keys) {
    std::vector<TZarnCustomUnitSkip> Skipped;
    std::vector<TZarnCustomUnitDef> Kept;
    std::vector<TZarnCustomUnitRow> Rows;
    std::vector<int> NewPosition(Defs.size(), -1);
    for (std::size_t I = 0; I < Defs.size(); ++I) {
        if (!Out[I].Ok) {
            Skipped.push_back({I, Out[I].Problem, Out[I].Text});
            continue;
        }
        NewPosition[I] = static_cast<int>(Kept.size());
        Kept.push_back(std::move(Defs[I]));
        Rows.push_back(std::move(Out[I].Row));
        Rows.back().Key = I < Keys.size() && Keys[I] != 0 ? Keys[I] : FNextKey++;
    }
    // A kept entry is defined on a kept one (else it would have been left out too).
    std::vector<int> Refs;
    std::vector<std::pair<Extended, Extended>> Own;
    for (std::size_t I = 0; I < Defs.size(); ++I) {
        if (!Out[I].Ok) continue;
        // References are remapped to positions in the kept list. Example: with entry 1 refused, a
        // reference to entry 2 becomes 1.
        Refs.push_back(Out[I].Ref < 0 ? -1 : NewPosition[static_cast<std::size_t>(Out[I].Ref)]);
        Own.emplace_back(Out[I].OwnFactor, Out[I].OwnOffset);
    }
    FDefs = std::move(Kept);
    FRows = std::move(Rows);
    FRefs = std::move(Refs);
    FOwn = std::move(Own);
    return Skipped;
}

// Replaces the whole list, keeping what passes and returning what is skipped. No keys are passed,
// so every row gets a new key.
std::vector<TZarnCustomUnitSkip> TZarnCustomUnits::Load(const TZarnUnitConversion& Built,
                                                        std::vector<TZarnCustomUnitDef> Defs) {
    for (TZarnCustomUnitDef& D : Defs)
        D = Cleaned(std::move(D));
    std::vector<TOutcome> Out = Check(Built, Defs);
    return Take(std::move(Defs), std::move(Out), {});
}

namespace {

// The name and the base unit compare ignoring case and the other texts compare exactly, so factors
// "2" and "2.0" count as different.
bool SameDefinition(const TZarnCustomUnitDef& A, const TZarnCustomUnitDef& B) {
    return A.Measurement == B.Measurement && LowerCaseText(A.Name) == LowerCaseText(B.Name) &&
           A.USName == B.USName && A.Abbrev == B.Abbrev && A.Factor == B.Factor &&
           A.Offset == B.Offset && LowerCaseText(A.Unit) == LowerCaseText(B.Unit);
}

// Only these entries can be placed in a text set; the others go on to Check, which refuses them.
bool Known(const TZarnCustomUnitDef& D) {
    return static_cast<int>(D.Measurement) < MeasurementCount && !D.Name.empty();
}

// The texts of the built-in units of the measurements of Defs, and of Defs.
std::vector<TTexts> TextsOf(const TZarnUnitConversion& Built,
                            const std::vector<TZarnCustomUnitDef>& Defs) {
    // Each definition's texts are added after its measurement's built-in units. Unlike Check, no
    // clash test runs here, so the first owner of a text keeps it.
    std::vector<TTexts> Texts(MeasurementCount);
    for (std::size_t I = 0; I < Defs.size(); ++I) {
        TTexts& T = Texts[static_cast<std::size_t>(Defs[I].Measurement)];
        LoadBuiltIn(T, Built.ConversionClass(Defs[I].Measurement));
        T.Add(Defs[I].Name, Defs[I].USName, Defs[I].Abbrev, -1 - static_cast<int>(I));
    }
    return Texts;
}

// The name, US name or abbreviation of D that is taken, or "" when none is.
std::string TakenText(const TTexts& T, const TZarnCustomUnitDef& D) {
    for (const std::string* Name : {&D.Name, &D.USName})
        if (!Name->empty() && T.NameClash(*Name)) return *Name;
    if (!D.Abbrev.empty() && T.AbbrevClash(D.Abbrev)) return D.Abbrev;
    return {};
}

} // namespace

// Marks each incoming entry the set already holds: a stored unit of the same measurement with that
// name or US name, and an identical definition.
std::vector<bool> TZarnCustomUnits::Already(const std::vector<TZarnCustomUnitDef>& In,
                                            bool Renaming) const {
    std::vector<bool> Same(In.size(), false);
    for (std::size_t K = 0; K < In.size(); ++K) {
        if (!Known(In[K])) continue;
        const auto P = Find(In[K].Measurement, In[K].Name);
        Same[K] = P && SameDefinition(FDefs[*P], In[K]);
    }
    if (!Renaming) return Same;
    // A unit defined on one that is renamed on the way in is another unit than the set's.
    for (bool Changed = true; Changed;) {
        Changed = false;
        for (std::size_t K = 0; K < In.size(); ++K) {
            if (!Same[K]) continue;
            for (std::size_t J = 0; J < In.size() && Same[K]; ++J)
                if (!Same[J] && Known(In[J]) && In[J].Measurement == In[K].Measurement &&
                    LowerCaseText(In[J].Name) == LowerCaseText(In[K].Unit) &&
                    Find(In[J].Measurement, In[J].Name)) {
                    Same[K] = false;
                    Changed = true;
                }
        }
    }
    return Same;
}

// Predicts, without changing any state, which positions in Incoming an import would find taken.
// Entries that pass are added to the sets, so a later incoming entry also clashes with an earlier
// one. Target 0 only marks presence here.
std::vector<std::size_t>
TZarnCustomUnits::Clashes(const TZarnUnitConversion& Built,
                          const std::vector<TZarnCustomUnitDef>& Incoming) const {
    std::vector<TTexts> Texts = TextsOf(Built, FDefs);
    std::vector<TZarnCustomUnitDef> In;
    for (const TZarnCustomUnitDef& D : Incoming)
        In.push_back(Cleaned(D));
    const std::vector<bool> Same = Already(In, true);
    std::vector<std::size_t> Out;
    for (std::size_t K = 0; K < In.size(); ++K) {
        const TZarnCustomUnitDef& D = In[K];
        if (!Known(D) || Same[K]) continue;
        TTexts& T = Texts[static_cast<std::size_t>(D.Measurement)];
        LoadBuiltIn(T, Built.ConversionClass(D.Measurement));
        if (!TakenText(T, D).empty())
            Out.push_back(K);
        else
            T.Add(D.Name, D.USName, D.Abbrev, 0);
    }
    return Out;
}

// Appends the incoming entries to a copy of the list and installs the result of one Check. Entries
// that fail are dropped and reported while the rest are added. Existing units come first in the
// list, so they keep their names and keys.
TZarnImportReport TZarnCustomUnits::Import(const TZarnUnitConversion& Built,
                                           std::vector<TZarnCustomUnitDef> Incoming,
                                           TZarnClashChoice Choice) {
    TZarnImportReport Report;
    std::vector<TTexts> Texts = TextsOf(Built, FDefs);
    const auto Label = [&](const TZarnCustomUnitDef& D) {
        return D.Name + " (" +
               Built.GetMeasurementName(D.Measurement, TZarnLanguage::elEnglishInt) + ")";
    };
    std::vector<TZarnCustomUnitDef> Defs = FDefs;
    std::vector<int> Keys = RowKeys();
    // New names of renamed units, by measurement and old name in lower case.
    std::vector<std::unordered_map<std::string, std::string>> Renames(MeasurementCount);
    for (TZarnCustomUnitDef& D : Incoming)
        D = Cleaned(std::move(D));
    // Units already held are recognised with the rename rule only under ccRename.
    const std::vector<bool> Same = Already(Incoming, Choice == TZarnClashChoice::ccRename);
    for (std::size_t K = 0; K < Incoming.size(); ++K) {
        TZarnCustomUnitDef D = std::move(Incoming[K]);
        if (!Known(D)) { // the checks below say what is wrong with it
            Defs.push_back(std::move(D));
            continue;
        }
        if (Same[K]) {
            Report.Same.push_back(Label(D));
            continue;
        }
        TTexts& T = Texts[static_cast<std::size_t>(D.Measurement)];
        LoadBuiltIn(T, Built.ConversionClass(D.Measurement));
        if (const std::string Taken = TakenText(T, D); !Taken.empty()) {
            // Any choice other than ccSkip takes the renaming path.
            if (Choice == TZarnClashChoice::ccSkip) {
                Report.Skipped.push_back(Label(D) + ": " + Quoted(Taken) + " is taken");
                continue;
            }
            const std::string Old = D.Name;
            if (T.NameClash(D.Name)) {
                // Tries "Name 2", "Name 3" and so on until the name is free.
                for (int N = 2;; ++N) {
                    D.Name = Old + " " + std::to_string(N);
                    if (!T.NameClash(D.Name)) break;
                }
                Renames[static_cast<std::size_t>(D.Measurement)][LowerCaseText(Old)] = D.Name;
            }
            std::string Note;
            // The US name is dropped when it is taken or equals the new name, and the abbreviation
            // when it is taken. The entry is listed in Renamed even when only these are dropped
            // and its name is kept.
            if (!D.USName.empty() && (T.NameClash(D.USName) || D.USName == D.Name)) {
                Note += ", without its US name " + Quoted(D.USName);
                D.USName.clear();
            }
            if (!D.Abbrev.empty() && T.AbbrevClash(D.Abbrev)) {
                Note += ", without its abbreviation " + Quoted(D.Abbrev);
                D.Abbrev.clear();
            }
            Report.Renamed.push_back(
                Old + " (" + Built.GetMeasurementName(D.Measurement, TZarnLanguage::elEnglishInt) +
                ") as " + D.Name + Note);
        }
        // Registering the entry makes later incoming entries clash with it.
        T.Add(D.Name, D.USName, D.Abbrev, 0);
        Defs.push_back(std::move(D));
    }
    // Units of the import defined on a renamed one follow it.
    for (std::size_t I = FDefs.size(); I < Defs.size(); ++I) {
        // Only incoming entries are redirected, and only those that name a renamed unit by its old
        // name in any case.
        if (!Known(Defs[I])) continue;
        const auto& Map = Renames[static_cast<std::size_t>(Defs[I].Measurement)];
        if (auto It = Map.find(LowerCaseText(Defs[I].Unit)); It != Map.end())
            Defs[I].Unit = It->second;
    }
    std::vector<TOutcome> Out = Check(Built, Defs);
    const std::size_t Own = FDefs.size();
    // From Own on, the positions are the incoming entries that were neither already held nor
    // skipped, in order. Refused gets the problem message.
    for (std::size_t I = Own; I < Defs.size(); ++I) {
        if (Out[I].Ok)
            Report.Added.push_back(Defs[I].Name);
        else
            Report.Refused.push_back(Out[I].Text);
    }
    // Existing keys are passed, so stored units keep theirs and every added unit gets a fresh key.
    Take(std::move(Defs), std::move(Out), Keys);
    return Report;
}

} // namespace zarn

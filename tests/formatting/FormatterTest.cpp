/*
 * Checks the notices a formatter raises when its settings sections change: registered listeners
 * first, then the section's own event, then OnChange. It also covers format changes reaching every
 * data section, quiet loading, inactive sections, which settings count as stored, and the notices
 * at destruction. The listener and the fixture's handlers all append to one Events vector, so its
 * order is the order of the notices.
 */
#include "formatting/Formatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zarn;

namespace {

// A component listener that writes every notice into a shared log.
class LoggingListener : public TComponent, public IZarnComponent {
public:
    // Keeps only a reference to the log, which must outlive the listener.
    explicit LoggingListener(std::vector<std::string>& Log) : FLog(Log) {}
    void SourceChanged(TComponent&) override { FLog.push_back("listener"); }
    void SourceDestroyed(TComponent& Source) override {
        // The dynamic_cast shows whether the source is still a TZarnFormatter at the moment of
        // notice; the destruction test relies on that.
        FLog.push_back(dynamic_cast<TZarnFormatter*>(&Source) ? "destroyed formatter"
                                                              : "destroyed other");
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        if (Operation == TOperation::opRemove)
            FLog.push_back(dynamic_cast<TZarnFormatter*>(AComponent) ? "removed formatter"
                                                                     : "removed other");
    }
    std::string GetVersion() const override { return "test"; }

private:
    std::vector<std::string>& FLog;
};

class FormatterEvents : public testing::Test {
protected:
    void SetUp() override {
        F.RegisterForNotification(&L);
        // Builds a handler that records Name and checks that the sender is this fixture's
        // formatter.
        auto Log = [this](const char* Name) {
            return [this, Name](TComponent& Sender) {
                EXPECT_EQ(&Sender, &F);
                Events.push_back(Name);
            };
        };
        F.OnFormatSettingsChange = Log("format");
        F.OnNullSettingsChange = Log("null");
        F.OnIntegerSettingsChange = Log("integer");
        F.OnFloatSettingsChange = Log("float");
        F.OnCurrencySettingsChange = Log("currency");
        F.OnPercentSettingsChange = Log("percent");
        F.OnDateSettingsChange = Log("date");
        F.OnChange = Log("change");
    }

    std::vector<std::string> Events;
    LoggingListener L{Events};
    // Declared after L, so F is destroyed first and L is still alive when F announces anything on
    // destruction.
    TZarnFormatter F;
};

} // namespace

TEST_F(FormatterEvents, SectionChangeTellsListenersThenSectionEventThenOnChange) {
    // Setting the value a section already holds raises no notice at all.
    F.GetFloatSettings()->SetDecimalPlaces(4); // the current value
    EXPECT_TRUE(Events.empty());
    F.GetFloatSettings()->SetDecimalPlaces(2);
    EXPECT_EQ(Events, (std::vector<std::string>{"listener", "float", "change"}));
    // The new number of decimal places takes effect on the next format call.
    EXPECT_EQ(F.DoubleToStr(2.675), "2.68");

    Events.clear();
    F.GetNullSettings()->SetBlankWhenNull(true);
    // The percent section's reset value is 2, so setting 2 is no change and adds no entries.
    F.GetPercentSettings()->SetDecimalPlaces(2); // the reset value: nothing
    F.GetPercentSettings()->SetDecimalPlaces(3);
    EXPECT_EQ(Events, (std::vector<std::string>{"listener", "null", "change", "listener", "percent",
                                                "change"}));
}

TEST_F(FormatterEvents, FormatSettingsChangeReachesEveryDataSection) {
    F.GetFormatSettings()->SetUseRegional(false);
    EXPECT_EQ(Events, (std::vector<std::string>{"listener", "format", "change"}));
    Events.clear();
    // One listener notice for the format change comes first. Then each of integer, float,
    // currency, percent and date gives a listener notice, its own event and OnChange, and the
    // format event and OnChange close the run. The null section is not among them.
    F.GetFormatSettings()->SetDecimalSeparator(",");
    // The new record differs from each data section's: each announces itself in turn.
    const std::vector<std::string> Expected{
        "listener", "listener", "integer",  "change", "listener", "float",
        "change",   "listener", "currency", "change", "listener", "percent",
        "change",   "listener", "date",     "change", "format",   "change"};
    EXPECT_EQ(Events, Expected);
    EXPECT_EQ(F.DoubleToStr(1.5, 4), "1,5000");
    EXPECT_EQ(F.GetFloatSettings()->GetCustomSettings().DecimalSeparator, ",");
    EXPECT_EQ(F.GetFormatSettingsRecord().DecimalSeparator, ",");
}

TEST_F(FormatterEvents, FormattersDrawTheComponentRecordAtEachCall) {
    F.GetFloatSettings()->SetShowThousands(true);
    // The float section shows four decimals by default, so 1234.5 becomes "1,234.5000".
    EXPECT_EQ(F.DoubleToStr(1234.5), "1,234.5000");
    TFormatSettings Rec = F.GetFormatSettingsRecord();
    // A no-break space as the thousands separator, so parsing must accept it back.
    Rec.ThousandSeparator = "\u00A0";
    Rec.DecimalSeparator = ",";
    F.GetFormatSettings()->SetFormatSettings(Rec);
    // Setting a whole record switches regional settings off.
    EXPECT_FALSE(F.GetFormatSettings()->GetUseRegional());
    EXPECT_EQ(F.DoubleToStr(1234.5), "1\u00A0234,5000");
    EXPECT_EQ(F.StrToDouble("1\u00A0234,5"), 1234.5);
    EXPECT_EQ(F.ExtendedToStr(-0.5L, 1), "-0,5");
    // Integers show no thousands separator until their own section turns it on.
    EXPECT_EQ(F.IntToStr(1234), "1234");
    F.GetIntegerSettings()->SetShowThousands(true);
    EXPECT_EQ(F.IntToStr(1234), "1\u00A0234");
    EXPECT_EQ(F.StrToInt("1\u00A0234"), 1234);
    // Reset brings back the comma thousands separator and the point as decimal separator.
    F.GetFormatSettings()->Reset();
    EXPECT_EQ(F.DoubleToStr(1234.5), "1,234.5000");
}

TEST_F(FormatterEvents, LoadingIsQuietAndEndsWithOneNotice) {
    // Between BeginLoading and EndLoading changes are silent; the end raises a single listener
    // notice, without section events or OnChange.
    F.BeginLoading();
    F.GetFloatSettings()->SetShowThousands(true);
    F.GetFloatSettings()->SetSciRange(true);
    F.GetFormatSettings()->SetUseRegional(false);
    EXPECT_TRUE(Events.empty());
    F.EndLoading();
    EXPECT_EQ(Events, (std::vector<std::string>{"listener"}));
    // With the scientific range on, a value above the default limit prints in exponent form with
    // four decimals.
    EXPECT_EQ(F.DoubleToStr(1234567890.0), "1.2346E+9");
}

TEST_F(FormatterEvents, SectionResetAndInactiveSections) {
    // An inactive section raises no notices for its changes, yet its values still drive
    // formatting: 1.25 with one place gives "1.3".
    F.GetFloatSettings()->SetActive(false);
    Events.clear();
    F.GetFloatSettings()->SetDecimalPlaces(1);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(F.DoubleToStr(1.25), "1.3");
    F.GetFloatSettings()->SetActive(true);
    Events.clear();
    // Reset of an active section notifies once and restores the default of four places.
    F.GetFloatSettings()->Reset();
    EXPECT_EQ(Events, (std::vector<std::string>{"listener", "float", "change"}));
    EXPECT_TRUE(F.GetFloatSettings()->GetAllDefaults());
    EXPECT_EQ(F.GetFloatFormatter()->GetDecimalPlaces(), 4);
}

TEST(Formatter, PublishedDefaultsOfTheSections) {
    TZarnFormatter F;
    EXPECT_FALSE(F.GetFloatSettings()->SciMaxStored());
    // A value within a relative 1e-15 of the default limit still counts as the default and is not
    // stored.
    F.GetFloatSettings()->SetSciMax(1e9 * (1 + 1e-15));
    EXPECT_FALSE(F.GetFloatSettings()->SciMaxStored());
    F.GetFloatSettings()->SetSciMax(1e10);
    EXPECT_TRUE(F.GetFloatSettings()->SciMaxStored());
    // The percent default differs from the declared default, so it always counts as stored.
    EXPECT_TRUE(F.GetPercentSettings()->DecimalPlacesStored()); // 2 against the declared 4
    EXPECT_FALSE(F.GetNullSettings()->NullStrStored());
    F.GetNullSettings()->SetNullStr("n/a");
    EXPECT_TRUE(F.GetNullSettings()->NullStrStored());
    EXPECT_FALSE(F.GetFormatSettings()->FieldsStored());
    // Both accessors reach the same formatter object.
    EXPECT_EQ(F.GetFloatFormatter(), F.GetFloatSettings()->GetFormatter());
}

TEST(Formatter, DestructionIsAnnouncedWhileStillAFormatter) {
    std::vector<std::string> Log;
    LoggingListener L(Log);
    {
        // Leaving the block destroys F while Log and L are still alive.
        TZarnFormatter F;
        F.RegisterForNotification(&L);
        F.FreeNotification(&L);
        F.OnChange = [&](TComponent&) { Log.push_back("change"); };
    }
    // Removal comes before destruction, both while the source is still a formatter, and OnChange
    // is never fired during destruction.
    EXPECT_EQ(Log, (std::vector<std::string>{"removed formatter", "destroyed formatter"}));
}

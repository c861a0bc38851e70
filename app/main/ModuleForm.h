#pragma once
// The common face of the module windows that the main window hosts: it refreshes them when
// preferences, decimals or the language change, offers them the keys first, and opens their
// help topic on F1. A module window tells its owner what it changed by signals; it never
// calls the main window.
#include "conversion/MeasurementResources.h"

#include <QWidget>

class TModuleForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Hints, fonts and read-only colours from the preferences.
    virtual void UpdatePreferences() {}
    // The shared decimal places changed (windows with a decimals field).
    virtual void UpdateDecimals() {}
    virtual void UpdateLanguage() {}
    // A key the main window did not take (Ctrl+C, Alt+L, Alt+H ...); true when handled.
    virtual bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
        Q_UNUSED(Key);
        Q_UNUSED(Modifiers);
        return false;
    }
    // The help topic F1 opens while this window shows; 0 for the main window's.
    virtual int HelpTopic() const { return 0; }
    // What the conversions window shows as this window is shown: its measurement and the unit
    // indices of its From and To units (-1 for none), for windows that follow it.
    virtual void FollowConversion(zarn::TZarnMeasurement Measurement, int FromUnit, int ToUnit) {
        Q_UNUSED(Measurement);
        Q_UNUSED(FromUnit);
        Q_UNUSED(ToUnit);
    }

Q_SIGNALS:
    // A preference that every window shows changed (hints, fonts, colours, style).
    void PreferencesChanged();
    // The Language preference changed.
    void LanguageChanged();
    // The window asks to be left (Esc in the file viewer).
    void CloseRequested();
    // The converter's units (the user's own) are about to change, and have changed.
    void UnitsAboutToChange();
    void UnitsChanged();
};

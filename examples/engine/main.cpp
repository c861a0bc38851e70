// Converts a value, formats it and evaluates an expression with the installed engine:
//   zarn-example            prints "7 Feet = 2.1336 Metres" and "2*(3+4)/sqrt(4) = 7"
#include <zarn/calculator/Calculator.h>
#include <zarn/conversion/UnitConversion.h>
#include <zarn/formatting/Formatter.h>

#include <exception>
#include <iostream>

int main() {
    using namespace zarn;
    try {
        TZarnFormatter Formatter;
        TZarnUnitConversion Converter;
        // Converter keeps the formatter's address, and Formatter is declared first, so it outlives
        // Converter in this scope.
        Converter.SetFormatter(&Formatter);

        // DoConversion and GetUnit take unit indices as int, so the enum values are cast once and
        // reused for both.
        const int Feet = static_cast<int>(TZarnDistance::edtFeet);
        const int Metres = static_cast<int>(TZarnDistance::edtMetres);
        const double Value = Converter.DoConversion(TZarnMeasurement::ectDistance, Feet, Metres, 7);
        // A reference to the converter's own distance table, used here only for the unit names.
        TZarnTableConversion& Distance = Converter.ConversionClass(TZarnMeasurement::ectDistance);
        std::cout << "7 " << Distance.GetUnit(Feet) << " = " << Formatter.DoubleToStr(Value) << ' '
                  << Distance.GetUnit(Metres) << '\n';

        TZarnCalculator Calculator;
        const std::string Expression = "2*(3+4)/sqrt(4)";
        // 2*(3+4)/sqrt(4) is 14/2 = 7; the result is cast to double for DoubleToStr, with a second
        // argument of 0.
        std::cout << Expression << " = "
                  << Formatter.DoubleToStr(static_cast<double>(Calculator.EvaluateStr(Expression)),
                                           0)
                  << '\n';
    } catch (const std::exception& Error) {
        // Any std::exception from converting or evaluating ends here, with exit code 1.
        std::cerr << "error: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}

#include "foundation/MathTools.h"

#include <cmath>

namespace zarn {

namespace {

template <typename T> T Tolerance(T X, T Y, T Eps) {
    if (X == 0) return Y == 0 ? std::fabs(Eps) : std::fabs(Y) * T(0.1);
    if (Y == 0) return std::fabs(X) * T(0.1);
    return std::fmin(std::fabs(X), std::fabs(Y)) * std::fabs(Eps);
}

template <typename T> bool Same(bool ExactZero, T X, T Y, T Eps, T Magnitude) {
    if (std::isnan(X) || std::isnan(Y)) return false;
    if (X == 0 && Y == 0) return true;
    if (ExactZero && (X == 0 || Y == 0)) return false;
    if (X == 0) return std::fabs(Y) < Magnitude;
    if (Y == 0) return std::fabs(X) < Magnitude;
    return std::fabs(X - Y) <= std::fmin(std::fabs(X), std::fabs(Y)) * std::fabs(Eps);
}

template <typename T> bool Greater(T X, T Y, T Eps) { return X - Y > Tolerance(X, Y, Eps); }
template <typename T> bool Less(T X, T Y, T Eps) { return X - Y < -Tolerance(X, Y, Eps); }

template <typename T> bool Between(T X, T P, T Q, T Eps, T Magnitude) {
    if (Same(false, X, P, Eps, Magnitude) || Same(false, X, Q, Eps, Magnitude)) return true;
    T A = P, B = Q;
    if (!Less(P, Q, T(1e-13))) std::swap(A, B);
    return Greater(X, A, Eps) && Less(X, B, Eps);
}

} // namespace

double FloatTolerance(double X, double Y, double Eps) { return Tolerance(X, Y, Eps); }
Extended FloatTolerance(Extended X, Extended Y, Extended Eps) { return Tolerance(X, Y, Eps); }

bool SameFloat(bool ExactZero, double X, double Y, double Eps) {
    return Same(ExactZero, X, Y, Eps, 1e-13);
}
bool SameFloat(bool ExactZero, Extended X, Extended Y, Extended Eps) {
    return Same(ExactZero, X, Y, Eps, 1e-17L);
}

bool FloatGreater(double X, double Y, double Eps) { return Greater(X, Y, Eps); }
bool FloatGreater(Extended X, Extended Y, Extended Eps) { return Greater(X, Y, Eps); }
bool FloatLess(double X, double Y, double Eps) { return Less(X, Y, Eps); }
bool FloatLess(Extended X, Extended Y, Extended Eps) { return Less(X, Y, Eps); }

bool FloatIsZero(double X, double Eps) {
    return Eps == 0 ? std::fabs(X) < ZeroThreshold : std::fabs(X) < std::fabs(Eps);
}
bool FloatIsZero(Extended X, Extended Eps) {
    return Eps == 0 ? std::fabs(X) < ZeroThresholdExt : std::fabs(X) < std::fabs(Eps);
}

bool FloatBetween(double X, double P, double Q, double Eps) {
    return Between(X, P, Q, Eps, 1e-13);
}
bool FloatBetween(Extended X, Extended P, Extended Q, Extended Eps) {
    return Between(X, P, Q, Eps, 1e-17L);
}

} // namespace zarn

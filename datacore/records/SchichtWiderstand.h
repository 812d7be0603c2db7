#pragma once
// The two unit rules every layer computation shares: a thickness stored in millimetres
// taken into metres, and a layer's thermal resistance d / lambda with its one guard.

// Smallest conductivity a layer counts with [W/(m K)]: a missing, zero or negative
// lambda (a layer typed in without one) gives a large resistance, never a division by zero.
inline constexpr double kLambdaMin = 1e-6;

// A thickness [mm] in metres [m].
constexpr double MmInM(double mm) { return 0.001 * mm; }

// Thermal resistance of a layer of thickness dicke [mm] and conductivity lambda
// [W/(m K)], lambda below kLambdaMin counted as kLambdaMin [m2 K/W].
constexpr double SchichtWiderstand(double dicke, double lambda)
{
    return MmInM(dicke) / (lambda < kLambdaMin ? kLambdaMin : lambda);
}

// Smallest thermal resistance a layer's conductivity is taken from [m2 K/W]: a resistance
// typed in as zero or below gives a large conductivity, never a division by zero.
inline constexpr double kWiderstandMin = 1e-4;

// The conductivity [W/(m K)] that gives a layer of thickness dicke [mm] the thermal
// resistance r [m2 K/W], r below kWiderstandMin counted as kWiderstandMin: the inverse of
// SchichtWiderstand where a screen takes R and keeps the thickness.
constexpr double LambdaAusWiderstand(double dicke, double r)
{
    return MmInM(dicke) / (r < kWiderstandMin ? kWiderstandMin : r);
}

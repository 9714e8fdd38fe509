#pragma once
// The mascot's one source of random draws: u uniform in [0, 1). Draws multiply u and round
// to the nearest integer, halves to even, so the two end values of a range are half as likely.

#include <random>

namespace mascot {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0; // in [0, 1)
};

// Seeded from the clock once, when the mascot is loaded.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    double uniform() override;

private:
    std::mt19937_64 m_engine;
};

// x rounded to the nearest integer, halves to even.
int roundHalfEven(double x);

// u x n, rounded (0..n).
int draw(RandomSource &random, int n);

} // namespace mascot

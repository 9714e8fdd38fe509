/*
 * Provides the clock-seeded 64-bit Mersenne Twister and the round-half-even draw behind every
 * random choice in the animations.
 */
#include "mascot/random_source.h"

#include <chrono>
#include <cmath>

namespace mascot {

ClockSeededRandom::ClockSeededRandom()
    : m_engine(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

double ClockSeededRandom::uniform()
{
    // 53 random bits make a double in [0, 1) with every value equally likely.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

int roundHalfEven(double x)
{
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5)
        return int(whole) + 1;
    if (fraction < 0.5)
        return int(whole);
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. So draw(r, 10)
    // returns 0 only when u ≤ 0.05.
    return std::fmod(whole, 2.0) == 0.0 ? int(whole) : int(whole) + 1;
}

int draw(RandomSource &random, int n)
{
    return roundHalfEven(random.uniform() * n);
}

} // namespace mascot

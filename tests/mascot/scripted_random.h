#pragma once
// A random source that gives the draws a test scripted, and fails the test when the code
// draws more often than scripted.

#include "mascot/random_source.h"

#include <QList>

#include <gtest/gtest.h>

class ScriptedRandom : public mascot::RandomSource {
public:
    QList<double> values;
    int drawn = 0;

    double uniform() override
    {
        ++drawn;
        if (values.isEmpty()) {
            ADD_FAILURE() << "an unscripted random draw";
            return 0.99; // the quiet end of every range
        }
        return values.takeFirst();
    }
};

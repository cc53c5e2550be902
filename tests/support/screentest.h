// A test on the in-memory terminal: the database and its side files at their
// built-in values and a fresh screen buffer for each test, freed after it.
#pragma once
#include <gtest/gtest.h>

#include "db/gamedb.h"
#include "db/owngames.h"
#include "db/settings.h"
#include "screen/screen.h"
#include "support/fakes.h"

class screentest : public ::testing::Test {
protected:
    void SetUp() override {
        resetgamedb();
        sidesettings = sidefile();
        owngames = owngamestable();
        initscreen();
    }
    void TearDown() override { closescreen(); }

    platform::faketerminal screen;
};

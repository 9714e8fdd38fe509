#pragma once
// A mascot with test pictures, a recorded host and scripted draws, on a temporary store.

#include "fake_host.h"
#include "mascot/zapoform.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "scripted_random.h"
#include "test_pictures.h"

#include <QFile>
#include <QTemporaryDir>

#include "temp_user_dirs.h"

#include <gtest/gtest.h>

#include <memory>

class MascotTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        TempUserDirsTest::SetUp();
        pics = testpics::pictures();
        mascot::MascotServices services{host, random, dialogs, sound};
        services.today = [this] { return today; };
        form = std::make_unique<mascot::zapoform>(services, pics, mascot::TwipsScale{15, 15});
        options.zapoBottom = 6690;
        form->applyOptions(options);
    }
    void TearDown() override
    {
        form.reset();
        TempUserDirsTest::TearDown();
    }

    // Shows the mascot where ShowZapo puts it, then stops its timers so that the test
    // decides every tick.
    void show()
    {
        form->ShowZapo();
        form->stopTimers();
    }

    // Runs step `step` of the animation `state`, as the step timer would.
    void runStep(qint16 state, qint16 step)
    {
        form->mascotState = state;
        form->animStep = step;
        form->ActTimer.fire();
    }

    // Puts frame `frame` with overlay `overlay` on the window, as an earlier step would have.
    void putOutline(const QImage &frame, int overlay)
    {
        form->Picture1.assign(frame);
        form->DeleteRegion();
        form->SetForm(overlay);
    }

    QRgb at(QPoint p) const { return form->canvas().pixel(p); }

    FakeHost host;
    ScriptedRandom random;
    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    QDate today{2024, 10, 15};
    mascot::MascotPictures pics;
    mascot::MascotOptions options;
    std::unique_ptr<mascot::zapoform> form;

};

/*
 * Averages the frame rate over short windows and passes each result to the label and the chart.
 * onStart sizes the two chart arrays together from the children of chartPoints, so that one index
 * means the same column in both. onFrame then collects samples until the window runs out,
 * publishes and starts over.
 */
#include "settings/Framerate.h"

#include <string>

#include "core/Rounding.h"
#include "platform/log/NumberText.h"
#include "hud/CaptionsSpawner.h"
#include "platform/log/Log.h"
#include "platform/quality/QualitySettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Services.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIRect.h"

namespace isles {

void Framerate::onStart() {
    // Vertical sync would hold the rate to the display's refresh.
    if (QualitySettings* quality = services().quality) quality->setVSyncCount(0);
    _timeleft = _updateInterval;
    const int columns = chartPoints ? chartPoints->childCount() : 0;
    chartValues.assign(std::size_t(columns), 0.0f);
    chartPointsRT.assign(std::size_t(columns), nullptr);
    for (int i = 0; i < columns; ++i) {
        UIRect* rect = chartPoints->child(i)->getComponent<UIRect>();
        chartPointsRT[std::size_t(i)] = rect;
        if (rect) rect->anchoredPosition = {5.0f * float(i), 0.0f};
    }
}

void Framerate::onFrame() {
    const GameTime& t = time();
    // A frame of no game time (time scale 0) has no rate to add: the window stands still.
    if (t.deltaTime <= 0.0f) return;
    _timeleft -= t.deltaTime;
    // Dividing by the scaled delta and multiplying by the scale gives the real rate: a real frame
    // of 0.02 seconds at scale 0.5 has a delta of 0.01, and 0.5 / 0.01 = 50.
    _accum += t.timeScale / t.deltaTime;
    _frames += 1;
    if (_timeleft > 0.0f) return;
    // The mean of the per-frame rates, not frames over time: samples of 100 and 50 give 75. At
    // least one frame has been counted by now, so the divisor is never zero.
    _fps = _accum / float(_frames);
    if (_guiText) _guiText->setText(textF0(_fps));
    addToChart(_fps);
    _accum = 0;
    _frames = 0;
    _timeleft = _updateInterval;
}

void Framerate::addToChart(float value) {
    if (chartValues.empty()) return;
    // Shifts from the far end so that no value is overwritten before it is copied: adding 55 to
    // {60, 50, 40} gives {55, 60, 50}, and the oldest drops out.
    for (std::size_t k = chartValues.size() - 1; k > 0; --k) chartValues[k] = chartValues[k - 1];
    chartValues[0] = value;
    for (std::size_t i = 0; i < chartPointsRT.size(); ++i)
        if (UIRect* rect = chartPointsRT[i]) rect->anchoredPosition.y = chartValues[i];
}

void Framerate::SetupFramerate(int newFramerate) {
    Log::get().info("SetupFramerate: " + std::to_string(newFramerate) + " FPS |" + floatText(time().time));
    if (captionsSpawner) captionsSpawner->SpawnCustomCaption("FPS: " + textF0(newFramerate), {0, 0, 0}, nullptr, 1);
    // The rate is passed on as given, with no range check here.
    if (QualitySettings* quality = services().quality) quality->setTargetFrameRate(newFramerate);
}

void Framerate::operations(Operations& o) {
    o("SetupFramerate", [this](int rate) { SetupFramerate(rate); });
}

void Framerate::describe(Fields& f) {
    f("_fps", _fps);
    f("_updateInterval", _updateInterval);
    f("_accum", _accum);
    f("_frames", _frames);
    f("_timeleft", _timeleft);
    f("_guiText", _guiText);
    f("chartPoints", chartPoints);
    f("chartValues", chartValues);
    f("chartPointsRT", chartPointsRT);
    f("captionsSpawner", captionsSpawner);
}

} // namespace isles

/*
 * EnableToolModel picks the model and sets a deadline that onFrame enforces, so a model stays out
 * only while requests keep coming.
 */
#include "gathering/ShowTool.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace isles {

void ShowTool::EnableToolModel(const std::string* toolModelName) {
    for (GameObject* model : ToolModels)
        if (model) model->setActive(toolModelName && model->name() == *toolModelName);
    // Asked at 10.0 with hidingTime 0.5, the models go at the first frame past 10.5.
    timeToHide = time().time + hidingTime;
}

void ShowTool::DisableAllToolModels() {
    for (GameObject* model : ToolModels)
        if (model) model->setActive(false);
}

void ShowTool::onFrame() {
    if (time().time > timeToHide) DisableAllToolModels();
}

void ShowTool::describe(Fields& f) {
    f("ToolModels", ToolModels);
    f("timeToHide", timeToHide);
    f("hidingTime", hidingTime);
}

} // namespace isles

#pragma once

// Small behaviours for the templates of the reward windows.

#include <string>
#include <vector>

#include "reward/core/prelude.h"

namespace reward {

// Makes its node's canvas keep its height on squat screens, and its width on the others.
class RedPacketCanvasFix : public Component {
protected:
    void OnCreate() override;
};

// Draws its node just above everything else on the canvas that it lies in.
class RedPacketChangeSubCanvas : public Component {
public:
    // Of the nearest ancestor that has one.
    static Canvas* GetCanvas(const Node& rect);
    void RefreshCanvas();

protected:
    void OnCreate() override { node().GetOrAdd<Canvas>().overrideSorting = true; }
    void OnFirstFrame() override { StartRoutine(RefreshAtEndOfFrame()); }

private:
    Routine RefreshAtEndOfFrame();
};

// Cuts its node's image to a circle, a sector, or a tab with a round bottom.
class RedPacketCircleImage : public Component {
public:
    float fillPercent = 1;
    int segements = 30;
    bool IsTopRect = false;
    BIND_FIELDS(Component, fillPercent, segements, IsTopRect)

    void ModifyMesh(engine::Mesh& mesh) const;
    // From the centre of the image.
    void AddVertex(engine::Mesh& mesh, float x, float y) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A close button that appears after a count of three.
class RedPacketDelayCloseBtn : public Component {
public:
    Node* allCloseObj = nullptr;
    Text* numCount = nullptr;
    Button* closeBtn = nullptr;
    BIND_FIELDS(Component, allCloseObj, numCount, closeBtn)

    // The count is three seconds whatever `time` says.
    void StartCount(int time = 0);
    void ShowClose();
    // Replaces the button's actions.
    void AddCloseAction(Action action);

protected:
    void OnCreate() override { StartCount(); }

private:
    Routine Count();
    void Show(bool counting);

    RoutineHandle countRoutine;
};

// Fills its node's text from the localisation table whenever it is enabled.
class RedPacketLocalizedText : public Component {
public:
    std::string textID;
    std::string XXX;  // stands in for every "XXX" in the text
    bool capitalized = false;
    bool randomColor = false;
    std::vector<Color> colorRange;  // evenly spaced stops
    BIND_FIELDS(Component, textID, XXX, capitalized, randomColor, colorRange)

    void UpdateText();

protected:
    void OnEnable() override { UpdateText(); }
};

// Turns its node clockwise.
class RedPacketSelfRotate : public Component {
public:
    float rotateSpeed = 60;  // degrees a second
    BIND_FIELDS(Component, rotateSpeed)

protected:
    void OnFrame() override;

private:
    float rotateCount = 0;
};

}  // namespace reward

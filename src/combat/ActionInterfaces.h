#pragma once
// What the unit actors and the statistics ask of whatever a unit uses (a skill or an item): the start and end of
// one use, and the statistics booked on it.
#include <glm/vec3.hpp>

class IActionInfo {
public:
    virtual ~IActionInfo() = default;
    // A use starts: who uses it, from where and facing where.
    virtual void CreateActionInfo(int unitObjId, glm::vec3 position, glm::vec3 dir, bool isStableOnGround,
                                  float distanceGround) = 0;
    virtual void ActionDone() = 0;
};

class IAnalyzeData {
public:
    virtual ~IAnalyzeData() = default;
    // Adds one statistic (a statistic id and its value) to the current use.
    virtual void AddAnalyzeDataData(int name, float value) = 0;
};

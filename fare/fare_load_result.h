#pragma once

#include <QString>

enum class FareLoadOutcome { Loaded, Missing, Empty, SectionTooLarge, Failed };

struct FareLoadResult
{
    FareLoadOutcome outcome = FareLoadOutcome::Failed;
    QString description;  // why a failed load failed, in Japanese
};

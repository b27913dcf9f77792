/*
 * Holds one group of settings as plain strings and 16-bit numbers, with a table pairing each
 * member's name with its pointer, so that code can walk the record without naming its members.
 */
#pragma once

#include "settings_file/record_field.h"

#include <array>

// The sounds of the options and how stepping and announcements choose and play them.
struct SoundInfo
{
    QString SoundRouteSet;
    QString SoundReset;
    qint16 StepAlways = 0;
    qint16 StepByColumn = 0;
    qint16 StepSync = 0;
    qint16 StepAsync = 0;
    QString SoundStep;
    qint16 StepColumn = 0;
    QString SoundStep1;
    QString SoundStep2;
    QString SoundStep3;
    qint16 PreAlways = 0;
    qint16 PreByFlag = 0;
    qint16 PreSync = 0;
    qint16 PreAsync = 0;
    QString SoundPre;
    QString SoundPre1;
    QString SoundPre2;
    QString SoundPre3;

    // Compares member by member, strings by exact case; the static table takes no part.
    bool operator==(const SoundInfo &) const = default;

    // Rows follow the order of declaration. A member added above needs a row here and a higher
    // count: without the row, equality would see it but code walking the table would not.
    static constexpr std::array<RecordField<SoundInfo>, 19> Fields{{
        {u"SoundRouteSet", &SoundInfo::SoundRouteSet},
        {u"SoundReset", &SoundInfo::SoundReset},
        {u"StepAlways", &SoundInfo::StepAlways},
        {u"StepByColumn", &SoundInfo::StepByColumn},
        {u"StepSync", &SoundInfo::StepSync},
        {u"StepAsync", &SoundInfo::StepAsync},
        {u"SoundStep", &SoundInfo::SoundStep},
        {u"StepColumn", &SoundInfo::StepColumn},
        {u"SoundStep1", &SoundInfo::SoundStep1},
        {u"SoundStep2", &SoundInfo::SoundStep2},
        {u"SoundStep3", &SoundInfo::SoundStep3},
        {u"PreAlways", &SoundInfo::PreAlways},
        {u"PreByFlag", &SoundInfo::PreByFlag},
        {u"PreSync", &SoundInfo::PreSync},
        {u"PreAsync", &SoundInfo::PreAsync},
        {u"SoundPre", &SoundInfo::SoundPre},
        {u"SoundPre1", &SoundInfo::SoundPre1},
        {u"SoundPre2", &SoundInfo::SoundPre2},
        {u"SoundPre3", &SoundInfo::SoundPre3},
    }};
};

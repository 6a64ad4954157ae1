#pragma once
// Expecting a run-time error by its number, the way the add-in's callers tell errors apart.

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "platform/vb/error.h"

/// Runs `statement` and expects it to raise vb::VbError numbered `errNumber` (an int or a vb::Err).
#define EXPECT_VB_ERROR(statement, errNumber)                                                     \
    do {                                                                                       \
        const int qxExpectedNumber_ = static_cast<int>(errNumber);                               \
        try {                                                                                  \
            statement;                                                                         \
            ADD_FAILURE() << "expected run-time error " << qxExpectedNumber_                   \
                          << " from: " #statement " (nothing was raised)";                     \
        } catch (const vb::VbError& qxError_) {                                                \
            EXPECT_EQ(qxError_.number(), qxExpectedNumber_)                                    \
                << "from: " #statement " (" << qxError_.description() << ")";                  \
        }                                                                                      \
    } while (0)

/// As EXPECT_VB_ERROR, and the error's description must be `text`.
#define EXPECT_VB_ERROR_TEXT(statement, errNumber, text)                                          \
    do {                                                                                       \
        const int qxExpectedNumber_ = static_cast<int>(errNumber);                               \
        try {                                                                                  \
            statement;                                                                         \
            ADD_FAILURE() << "expected run-time error " << qxExpectedNumber_                   \
                          << " from: " #statement " (nothing was raised)";                     \
        } catch (const vb::VbError& qxError_) {                                                \
            EXPECT_EQ(qxError_.number(), qxExpectedNumber_) << "from: " #statement;           \
            EXPECT_EQ(qxError_.description(), std::string(text)) << "from: " #statement;      \
        }                                                                                      \
    } while (0)

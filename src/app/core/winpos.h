// The main window's position record [Win] Winpos and the resource editor's pane sizes [Win] ressize.
#pragma once

#include <cstdint>

namespace corvane {

// View flags (Winpos element 5): a pane or bar is shown while its bit is set.
inline constexpr int32_t kViewOutput = 1;
inline constexpr int32_t kViewProject = 2;     // the File/Project switch with the file browser or project pane
inline constexpr int32_t kViewProperty = 4;
inline constexpr int32_t kViewToolbar = 8;     // with the build option selector and the line above it
inline constexpr int32_t kViewTabStrip = 16;   // with its close button and the line above it
inline constexpr int32_t kViewStatusBar = 32;
inline constexpr int32_t kViewImmediate = 64;
inline constexpr int32_t kViewAll = 127;

// Add-ins get this record's address and read it as 19 consecutive 32-bit integers, and the settings
// file stores it in this order, so it stays a bare array; the accessors only name the elements.
struct Winpos {
    int32_t values[19];

    int32_t& Maximized() { return values[0]; }
    int32_t Maximized() const { return values[0]; }
    int32_t& Left() { return values[1]; }  // restored main window, screen pixels
    int32_t Left() const { return values[1]; }
    int32_t& Top() { return values[2]; }
    int32_t Top() const { return values[2]; }
    int32_t& Width() { return values[3]; }
    int32_t Width() const { return values[3]; }
    int32_t& Height() { return values[4]; }
    int32_t Height() const { return values[4]; }
    int32_t& ViewFlags() { return values[5]; }
    int32_t ViewFlags() const { return values[5]; }
    // Elements 6 and 7 are kept in the file but mean nothing.
    int32_t& BottomPaneHeight() { return values[8]; }  // output and immediate panes
    int32_t BottomPaneHeight() const { return values[8]; }
    int32_t& RightPaneWidth() { return values[9]; }    // project, file browser and property panes
    int32_t RightPaneWidth() const { return values[9]; }
    int32_t& FindLeft() { return values[10]; }  // Find and Hex Find dialogs, screen position
    int32_t FindLeft() const { return values[10]; }
    int32_t& FindTop() { return values[11]; }
    int32_t FindTop() const { return values[11]; }
    int32_t& GotoLineLeft() { return values[12]; }
    int32_t GotoLineLeft() const { return values[12]; }
    int32_t& GotoLineTop() { return values[13]; }
    int32_t GotoLineTop() const { return values[13]; }
    int32_t& SingleInstance() { return values[14]; }  // nonzero: on
    int32_t SingleInstance() const { return values[14]; }
    int32_t& CompleteListWidth() { return values[15]; }
    int32_t CompleteListWidth() const { return values[15]; }
    int32_t& CompleteListHeight() { return values[16]; }
    int32_t CompleteListHeight() const { return values[16]; }
    int32_t& SaveFilesLeft() { return values[17]; }  // Save Files dialog, screen position
    int32_t SaveFilesLeft() const { return values[17]; }
    int32_t& SaveFilesTop() { return values[18]; }
    int32_t SaveFilesTop() const { return values[18]; }

    bool Shows(int32_t viewFlag) const { return (ViewFlags() & viewFlag) != 0; }
};
static_assert(sizeof(Winpos) == 76);

inline constexpr char kWinposDescriptor[] = "4444444444444444444";
inline constexpr Winpos kDefaultWinpos = {
    {0, 0, 0, 850, 600, kViewAll, 0, 0, 162, 221, 514, 107, 10, 10, 0, 180, 150, 10, 10}};

// The resource editor keeps its own pane sizes; the program only hands the record's address to the
// control at creation and has it written back at close, so its elements stay unnamed.
struct Ressize {
    int32_t values[6];
};
static_assert(sizeof(Ressize) == 24);

inline constexpr char kRessizeDescriptor[] = "444444";
inline constexpr Ressize kDefaultRessize = {{257, 170, 0, 52, 100, 100}};

}  // namespace corvane

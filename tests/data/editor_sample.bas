' Bouncing balls: a small FreeBASIC program shown in the editor screenshots.
#include "fbgfx.bi"
#define BALL_COUNT 12

Type Ball
    x As Single
    y As Single
    dx As Single
    dy As Single
    colour As ULong
End Type

Dim Shared balls(1 To BALL_COUNT) As Ball

/' Every ball starts somewhere on the screen
   with a speed of its own. '/
Sub SetUpBalls(ByVal w As Integer, ByVal h As Integer)
    For i As Integer = 1 To BALL_COUNT
        With balls(i)
            .x = Rnd * w
            .y = Rnd * h
            .dx = (Rnd - 0.5) * 8
            .dy = (Rnd - 0.5) * 8
            .colour = RGB(Int(Rnd * 256), Int(Rnd * 256), &HFF)
        End With
    Next
End Sub

Function Bounce(ByRef b As Ball, ByVal w As Integer, ByVal h As Integer) As Integer
    Dim hits As Integer = 0
    b.x += b.dx
    b.y += b.dy
    If b.x < 0 OrElse b.x > w Then
        b.dx = -b.dx
        hits += 1
    End If
    If b.y < 0 OrElse b.y > h Then b.dy = -b.dy : hits += 1
    Return hits
End Function

ScreenRes 640, 480, 32
Randomize Timer
SetUpBalls 640, 480
Dim total As Integer
Do
    ScreenLock
    Cls
    For i As Integer = 1 To BALL_COUNT
        total += Bounce(balls(i), 640, 480)
        Circle (balls(i).x, balls(i).y), 10, balls(i).colour, , , , F
    Next
    Locate 1, 1 : Print "Bounces: "; total
    ScreenUnLock
    Sleep 16, 1
Loop Until InKey = Chr(27)

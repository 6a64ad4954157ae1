Option Explicit
' module variables, functions, conditions and the host's objects
Public Counter As Integer
Private sName As String

Public Function Twice(ByVal n As Integer) As Integer
    Twice = n + n
End Function

Public Sub Main()
    Dim s As String
    Counter = Twice(3)
    sName = "A" & CStr(Counter) & Trim("  b ")
    If Counter = 6 Then
        s = "six"
    ElseIf Counter > 6 Then
        s = "more"
    Else
        s = "less"
    End If
    If Len(s) = 3 Then Exit Sub
    Call Report(s, (Counter))
End Sub

Public Sub Report(ByRef text As String, ByVal n As Integer)
    If MsgBox("Go on? " & text, 4 + 32, "Question") = 7 Then Exit Sub
    ActiveSheet.Range("A1").Value = text
    Application.StatusBar = "n=" & n
    Cells(2, 3).Value = InputBox("Which?", "Title", "x")
End Sub

Public Sub Objects()
    Dim o As Object
    Set o = CreateObject("Excel.Application")
    If o Is Nothing Then MsgBox "none"
    o.Caption = "caption"
    Set o = Nothing
    o.Quit
End Sub

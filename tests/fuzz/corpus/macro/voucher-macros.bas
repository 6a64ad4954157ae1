' The workbook's procedures: each hands its call on to the one voucher object.
Public QXR As Object

Private Sub Attach()
    If QXR Is Nothing Then Set QXR = CreateObject("QXRVCH.QXRVoucher")
End Sub

Public Sub CaldShow()
    Attach
    QXR.CaldForm_Load
End Sub

Public Sub MoneyShow()
    Attach
    QXR.MoneyForm_Load
End Sub

Public Sub AcctShow(ByVal sType As String)
    Attach
    QXR.sAcctType = sType
    QXR.AcctForm_Load
End Sub

Public Sub BankShow(ByVal sType As String)
    Attach
    QXR.sAcctType = sType
    QXR.BankForm_Load
End Sub

Public Sub ListShow(ByVal sName As String)
    Attach
    QXR.sListName = sName
    QXR.ListForm_Load
End Sub

Public Sub ManualFormat(name As String, KeyCode As Object, ByVal Shift As Integer)
    Attach
    Call QXR.ManualFormat(name, KeyCode, Shift)
End Sub

Public Sub SyncText(tName As String)
    Attach
    QXR.SyncText tName
End Sub

Public Sub InTxb(ByVal name As String)
    Attach
    QXR.InTxb name
End Sub


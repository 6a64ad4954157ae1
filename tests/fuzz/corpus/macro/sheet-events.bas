
Private sub 年_Xnian_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)
Call CaldShow
End Sub
Private sub 年_Xnian_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)
Call ManualFormat("年_Xnian_1" , KeyCode, Shift)
If KeyCode = 13 Then Call CaldShow
End Sub
Private Sub 年_Xnian_1_Change()
Call SyncText ("年_Xnian_1") 
End Sub
Private Sub 年_Xnian_1_GotFocus()
Call InTxb("年_Xnian_1") 
End Sub
Private Sub 年_Xnian_1_LostFocus()
Call OutTxb("年_Xnian_1") 
End Sub
Private sub 月_Xyue_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)
Call CaldShow
End Sub
Private sub 月_Xyue_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)
Call ManualFormat("月_Xyue_1" , KeyCode, Shift)
If KeyCode = 13 Then Call CaldShow
End Sub
Private Sub 月_Xyue_1_Change()
Call SyncText ("月_Xyue_1") 
End Sub
Private Sub 月_Xyue_1_GotFocus()
Call InTxb("月_Xyue_1") 
End Sub

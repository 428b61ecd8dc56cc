import QtQuick
import Wrenfall

// The last question before gems are spent.
ConfirmPopup {
    required property SpendConfirmationContext context

    objectName: "spendConfirmation"
    title: Loca.phraseOrText(context.ProductName)
    icon: "Premium"
    text: Loca.phraseOrText(context.Description)
    kind: GameButton.Spend
    price: Loca.grouped(context.Price)
    priceIcon: "Premium"
    closesOnBack: true
    onConfirmed: context.OnConfirm()
    onCloseRequested: context.OnAbort()
}

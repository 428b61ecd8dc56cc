import QtQuick
import Wrenfall

// The last question before gems are spent. A spend whose name also serves other screens has its question under
// "SpendConfirm" and that name.
ConfirmPopup {
    id: root

    required property SpendConfirmationContext context

    function worded(key) { return Loca.phraseOrEmpty("SpendConfirm" + key) || Loca.phraseOrText(key) }

    objectName: "spendConfirmation"
    title: root.worded(context.ProductName)
    icon: "Premium"
    text: root.worded(context.Description)
    kind: GameButton.Spend
    price: Loca.grouped(context.Price)
    priceIcon: "Premium"
    closesOnBack: true
    onConfirmed: context.OnConfirm()
    onCloseRequested: context.OnAbort()
}

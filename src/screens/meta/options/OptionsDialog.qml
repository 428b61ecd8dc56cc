pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The options: how the game plays and looks, the player's save and sign-ins, and the ways to help and out.
PopupFrame {
    id: root

    required property OptionsContext context
    required property MetaContext meta
    readonly property var languages: context.Languages

    objectName: "options"
    title: Loca.phrase("OptionsTitle")
    icon: "Sprites/Cog"
    preferredWidth: 640
    preferredHeight: 460
    onCloseRequested: meta.OnOptionsClosed()
    Component.onCompleted: context.OnOpenedPopup()

    component Setting: Toggle {
        Layout.fillWidth: true
    }

    component SocialButton: IconButton {
        required property string network

        objectName: network
        icon: "Social/" + network
        accessibleName: network
        tooltip: network
    }

    // Only the tab on show is made: the others wait until the player turns to them.
    component Page: ScrollArea {
        default property alias rows: column.data

        ColumnLayout {
            id: column
            width: parent.width - Theme.gap
            spacing: 6
        }
    }

    Tabs {
        id: tabs
        objectName: "tabs"
        Layout.fillWidth: true
        defaultTab: "Game"

        Tab { name: "Game"; phrase: "OptionsGameTab" }
        Tab { name: "Account"; phrase: "OptionsAccountTab" }
        Tab { name: "Help"; phrase: "OptionsHelpTab" }
    }

    LazyItem {
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: tabs.current === "Game"
        visible: active

        Page {
            objectName: "game"

            SectionLabel { phrase: "OptionsSoundSection" }

            Setting {
                objectName: "sound"
                phrase: "OptionSound"
                checked: root.context.Sound
                onToggled: checked => checked ? root.context.OnSoundOn() : root.context.OnSoundOff()
            }

            Setting {
                objectName: "music"
                phrase: "OptionMusic"
                checked: root.context.Music
                onToggled: checked => checked ? root.context.OnMusicOn() : root.context.OnMusicOff()
            }

            SectionLabel { phrase: "OptionsPlaySection" }

            Setting {
                objectName: "tooltips"
                phrase: "OptionTooltips"
                checked: root.context.Tooltips
                onToggled: checked => root.context.OnTooltipsChanged(checked)
            }

            Setting {
                objectName: "dependencies"
                phrase: "OptionShowDependencies"
                checked: root.context.ShowDependencies
                onToggled: checked => root.context.OnShowDependenciesChanged(checked)
            }

            Setting {
                objectName: "animations"
                phrase: "OptionShowAnimations"
                checked: root.context.ShowAnimations
                onToggled: checked => root.context.OnShowAnimationsChanged(checked)
            }

            Setting {
                objectName: "oneClickBuy"
                phrase: "OptionOneClickBuy"
                checked: root.context.OneClickBuy
                onToggled: checked => root.context.OnOneClickBuyChanged(checked)
            }

            SectionLabel { phrase: "OptionsScreenSection" }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.padding
                rowSpacing: 6

                Label {
                    Layout.fillWidth: true
                    phrase: "OptionLanguage"
                }

                DropDown {
                    objectName: "language"
                    Layout.preferredWidth: 220
                    accessibleName: Loca.phrase("OptionLanguage")
                    options: root.languages.map(language => Loca.phrase("Language" + language))
                    currentIndex: root.context.CurrentLanguage
                    onChosen: index => root.context.LanguageIndex = index
                }

                Label {
                    Layout.fillWidth: true
                    phrase: "OptionWindowSize"
                }

                DropDown {
                    objectName: "resolution"
                    Layout.preferredWidth: 220
                    accessibleName: Loca.phrase("OptionWindowSize")
                    options: root.context.Resolutions
                    currentIndex: root.context.CurrentResolution
                    onChosen: index => root.context.ResolutionIndex = index
                }

                Label {
                    Layout.fillWidth: true
                    phrase: "OptionScale"
                }

                Slider {
                    objectName: "scale"
                    Layout.preferredWidth: 220
                    accessibleName: Loca.phrase("OptionScale")
                    from: CanvasScaler.minimum
                    to: CanvasScaler.maximum
                    value: CanvasScaler.value
                    onReleased: value => CanvasScaler.apply(value)
                }
            }

            Setting {
                objectName: "fullscreen"
                phrase: "OptionFullscreen"
                checked: root.context.FullscreenMode
                onToggled: checked => root.context.OnFullscreenModeOn(checked)
            }

            Setting {
                objectName: "saveEnergy"
                phrase: "OptionSaveEnergy"
                checked: root.context.SaveEnergy
                onToggled: checked => root.context.OnSaveEnergyChanged(checked)
            }
        }
    }

    LazyItem {
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: tabs.current === "Account"
        visible: active

        Page {
            objectName: "account"

            OptionsSaveRow {
                Layout.fillWidth: true
                context: root.context
            }

            ListRow {
                objectName: "hub"
                Layout.fillWidth: true
                icon: "Sprites/Globe"
                title: Loca.phrase("OptionsHubTitle")
                caption: root.context.IsSignedIn ? Loca.format("AuthSignedInAs", root.context.Username)
                                                 : Loca.phrase("OptionsHubText")

                GameButton {
                    objectName: "open"
                    compact: true
                    kind: GameButton.Quiet
                    phrase: "OptionsOpen"
                    accessibleName: Loca.phrase("OptionsHubTitle")
                    onClicked: root.meta.OnVessaHubClicked()
                }
            }

            SectionLabel {
                visible: root.context.AuthProviders.Count > 0
                phrase: "OptionsSignInSection"
            }

            PooledRepeater {
                model: root.context.AuthProviders

                AuthProviderRow { Layout.fillWidth: true }
            }

            ListRow {
                objectName: "tailoredAds"
                Layout.fillWidth: true
                visible: root.context.ShowTailoredAdsOption
                icon: "Sprites/Video"
                title: Loca.phrase("OptionsTailoredAds")
                caption: Loca.phrase(root.context.TailoredAds ? "OptionsTailoredAdsOn" : "OptionsTailoredAdsOff")

                GameButton {
                    objectName: "change"
                    compact: true
                    kind: GameButton.Quiet
                    phrase: "OptionsChange"
                    accessibleName: Loca.phrase("OptionsTailoredAds")
                    onClicked: root.context.OnTailoredAds()
                }
            }

            Caption {
                objectName: "playTime"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                visible: root.context.ElapsedSinceStart !== ""
                text: Loca.format("OptionsPlayTime", root.context.ElapsedSinceStart)
            }

            Caption {
                objectName: "usage"
                Layout.fillWidth: true
                text: Loca.format("OptionsUsage", root.context.SpeedUps, root.context.Buys, root.context.Sells)
            }
        }
    }

    LazyItem {
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: tabs.current === "Help"
        visible: active

        Page {
            objectName: "help"

            OptionsHelpRow {
                objectName: "support"
                icon: "Sprites/Questionmark"
                title: Loca.phrase(root.context.FaqEnabled ? "OptionsFaq" : "OptionsSupport")
                caption: Loca.phrase(root.context.FaqEnabled ? "OptionsFaqText" : "OptionsSupportText")
                onClicked: root.context.OnSupportClicked()
            }

            OptionsHelpRow {
                objectName: "feedback"
                icon: "Sprites/Mail"
                title: Loca.phrase("OptionsFeedback")
                caption: Loca.phrase("OptionsFeedbackText")
                onClicked: root.context.OnFeedbackClicked()
            }

            OptionsHelpRow {
                objectName: "rating"
                icon: "Sprites/Star"
                title: Loca.phrase("OptionsRating")
                caption: Loca.phrase("OptionsRatingText")
                onClicked: root.meta.RatingContext.OnOpenRatingPopup()
            }

            OptionsHelpRow {
                objectName: "privacy"
                icon: "Sprites/Lock"
                title: Loca.phrase("OptionsPrivacy")
                caption: Loca.phrase("OptionsPrivacyText")
                onClicked: root.meta.OnPrivacy()
            }

            RowLayout {
                objectName: "social"
                spacing: Theme.gap

                SectionLabel {
                    Layout.rightMargin: Theme.gap
                    phrase: "OptionsCommunity"
                }

                SocialButton { network: "Discord"; onClicked: root.context.OnDiscord() }
                SocialButton { network: "Reddit"; onClicked: root.context.OnReddit() }
                SocialButton { network: "Facebook"; onClicked: root.context.OnFacebook() }
                SocialButton { network: "Twitter"; onClicked: root.context.OnTwitter() }
                SocialButton { network: "Instagram"; onClicked: root.context.OnInstagram() }

                Spacer {}

                LinkButton {
                    objectName: "website"
                    phrase: "OptionsWebsite"
                    onClicked: root.context.OnSablecrest()
                }
            }

            Divider { Layout.topMargin: Theme.gapSmall }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                spacing: Theme.gap

                GameButton {
                    objectName: "hardReset"
                    kind: GameButton.Danger
                    glyph: "Trash"
                    phrase: "OptionsHardReset"
                    tooltip: Loca.phrase("OptionsHardResetText")
                    onClicked: root.meta.OnHardResetClicked()
                }

                Spacer {}

                GameButton {
                    objectName: "quit"
                    kind: GameButton.Quiet
                    glyph: "Power"
                    phrase: "OptionsQuit"
                    onClicked: root.context.OnExitPopupOpened()
                }
            }
        }
    }

    Caption {
        Layout.fillWidth: true
        centered: true
        color: Theme.inkFaint
        text: Loca.format("FrameVersion", root.meta.Version)
    }
}

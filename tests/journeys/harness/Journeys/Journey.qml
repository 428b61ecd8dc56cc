import QtQuick
import QtTest
import Journeys.Driver

// Plays the real game as a player would. Each test function gets a new data folder; see docs/testing.md.
TestCase {
    readonly property alias driver: driver
    readonly property var root: driver.root
    readonly property var ingame: driver.ingame

    width: 1280
    height: 720
    visible: true
    when: windowShown

    JourneyDriver {
        id: driver
        anchors.fill: parent
    }

    function init() {
        driver.resizeWindow(1280, 720)
        driver.newWorld()
    }

    function cleanup() {
        driver.quit()
        const defects = driver.takeDefects()
        verify(defects.length === 0, defects.join("\n"))
    }

    // The program

    function start(link) { driver.start(link ?? "") }

    // Starts the program and waits until the game is played.
    function play(link) {
        start(link)
        passUntilRunning()
    }

    // Chooses generic ads if asked.
    function passUntilRunning() {
        passUntil(() => {
            if (root.Shop.Consent.IsPopupShown)
                root.Shop.Consent.OnGenericAds()
            return root.IsGameRunning
        }, "the game to run", 60)
        pass(0.5, 0.05)
    }

    function restart(secondsAway) {
        driver.quit()
        driver.skip(secondsAway ?? 0)
        start()
    }

    function quit() { driver.quit() }
    function kill() { driver.kill() }
    function minimise() { driver.setMinimised(true) }
    function restore() { driver.setMinimised(false) }
    function openLink(link) { driver.openLink(link) }
    function settings(changes) { driver.changeSettings(JSON.stringify(changes)) }

    function goAway(seconds) {
        minimise()
        driver.skip(seconds)
        restore()
        frames(1)
    }

    // The analytics events so far; or what another stand-in was told, as tracked("app-events").
    function tracked(service, call) { return Array.from(driver.tracked(service || "analytics", call || "event")) }

    // The effects heard since the last call.
    function takeSounds() {
        const heard = Array.from(driver.sounds)
        driver.sounds = []
        return heard
    }

    // The data folder

    function saveFolder(name) { return name.startsWith("/") ? "file://" + name : Qt.resolvedUrl("../../saves/" + name) }

    function startFrom(save, secondsAway) {
        driver.copySaveFrom(saveFolder(save))
        driver.skip(secondsAway ?? 0)
        start()
    }

    function keepSave(name) {
        quit()
        driver.copySaveTo(saveFolder(name))
    }

    function readFile(name) { return driver.readFile(name) }
    function writeFile(name, text) { driver.writeFile(name, text) }
    function preference(key) { return driver.preference(key) }
    function setPreference(key, value) { driver.setPreference(key, String(value)) }

    // The backend

    // Quits, and puts the player into the later state of a PlayerSetup. Returns the player's id.
    function prepare(setup) { return driver.prepare(JSON.stringify(setup ?? {})) }

    function playAs(setup) {
        const playerId = prepare(setup)
        play()
        return playerId
    }

    // What the server holds of this device's player.
    function serverRecord() { return JSON.parse(driver.playerRecord(preference("USER_ID"))) }
    function useDevice(name) { driver.useDevice(name) }
    function shiftDeviceDate(seconds) { driver.shiftDeviceDate(seconds) }
    function mailOutbox() { return driver.mailOutbox() }
    function backendDown() { driver.setBackendUp(false) }
    function backendUp() { driver.setBackendUp(true) }

    // The network, by a piece of the address

    function answer(urlPiece, code, body) {
        driver.answer(urlPiece, code, typeof body === "object" ? JSON.stringify(body) : body ?? "")
    }

    function stall(urlPiece) { driver.stall(urlPiece) }
    function refuse(urlPiece) { driver.refuse(urlPiece) }
    function forget(urlPiece) { driver.forget(urlPiece) }
    function sent(urlPiece) { return driver.sent(urlPiece ?? "") }

    // Time

    function frames(count) {
        for (let i = 0; i < count; ++i)
            driver.frame(1 / 60)
    }

    function pass(seconds, frameSeconds) {
        const count = Math.ceil(seconds / (frameSeconds ?? 0.1))
        for (let i = 0; i < count; ++i)
            driver.frame(seconds / count)
    }

    function passUntil(condition, what, limitSeconds) {
        for (let passed = 0; passed < (limitSeconds ?? 30) && !condition(); passed += 0.05)
            driver.frame(0.05)
        verify(condition(), "Waited in vain for " + what)
    }

    // Lets popups ease in and out.
    function settle() { pass(0.3, 0.05) }

    // Controls, by a path of object names

    // The texts under an item that are cut short, by what they say.
    function cutTexts(item) {
        let cut = []
        if (item.truncated === true && item.visible)
            cut.push(item.text)
        for (let i = 0; i < item.children.length; ++i)
            cut = cut.concat(cutTexts(item.children[i]))
        return cut
    }

    function shows(path) {
        driver.render()
        return driver.find(path) !== null
    }

    // Waits for the control to show. An item stands for itself.
    function control(path) {
        driver.render()
        if (typeof path !== "string")
            return path
        passUntil(() => driver.find(path) ?? shows(path), path, 10)
        driver.render()
        return driver.find(path)
    }

    function scrollTo(item) {
        for (let view = item.parent; view; view = view.parent) {
            if (!(view instanceof Flickable))
                continue
            const centre = item.mapToItem(view, item.width / 2, item.height / 2)
            if (centre.y < 0 || centre.y > view.height)
                view.contentY += centre.y - view.height / 2
            if (centre.x < 0 || centre.x > view.width)
                view.contentX += centre.x - view.width / 2
        }
        driver.render()
    }

    // The middle of a control in the window. A point stands for itself.
    function pointOf(target) {
        if (typeof target !== "string" && !(target instanceof Item))
            return target
        const item = control(target)
        scrollTo(item)
        const point = item.mapToItem(driver, item.width / 2, item.height / 2)
        verify(driver.contains(point), target + " lies outside the window")
        return point
    }

    function press(target) {
        const point = pointOf(target)
        mousePress(driver, point.x, point.y)
        frames(1)
        return point
    }

    function moveTo(target) {
        const point = pointOf(target)
        mouseMove(driver, point.x, point.y, -1, Qt.LeftButton)
        frames(1)
        return point
    }

    function release(target) {
        const point = pointOf(target)
        mouseRelease(driver, point.x, point.y)
        frames(1)
    }

    function tap(target) {
        release(press(target))
        settle()
    }

    function drag(target, dx, dy) {
        const from = press(target)
        const steps = 8
        for (let i = 1; i <= steps; ++i)
            moveTo(Qt.point(from.x + dx * i / steps, from.y + dy * i / steps))
        release(Qt.point(from.x + dx, from.y + dy))
        settle()
    }

    // Away from the player is positive.
    function wheel(target, notches) {
        const point = pointOf(target)
        mouseWheel(driver, point.x, point.y, 0, 120 * notches)
        frames(1)
    }

    // Two fingers around the target, that many pixels apart at first and at last.
    function pinch(target, fromDistance, toDistance) {
        const centre = pointOf(target)
        const fingers = touchEvent(driver)
        const place = (action, distance) => {
            fingers[action](0, driver, centre.x - distance / 2, centre.y)
            fingers[action](1, driver, centre.x + distance / 2, centre.y)
            fingers.commit()
            driver.render()
            frames(1)
        }
        const steps = 8
        place("press", fromDistance)
        for (let i = 1; i <= steps; ++i)
            place("move", fromDistance + (toDistance - fromDistance) * i / steps)
        place("release", toDistance)
        settle()
    }

    function type(path, text) {
        tap(path)
        for (const letter of text)
            keyClick(letter)
        frames(1)
    }

    function back() {
        keyClick(Qt.Key_Escape)
        settle()
    }

    // Lays the screen out at both window sizes, and under `./dev shots` writes a picture of each.
    function picture(name) {
        const language = driver.pictureLanguage && driver.switchLanguage(driver.pictureLanguage)
        // A window draws the frame after a switch before it can be resized: laid out only after the resize, a row
        // would share its width by the names of the language before.
        if (language)
            driver.render()
        // Some screens write their timers' texts once a second, as they do after a switch in the options. Before the
        // game runs, that second would move the loading on, past what the picture is of.
        if (language && root?.IsGameRunning)
            pass(1, 0.05)
        for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
            driver.resizeWindow(size.width, size.height)
            settle()
            driver.render()
            if (driver.wantsPictures())
                driver.savePicture(name + "-" + size.width)
        }
        if (language) {
            driver.switchLanguage(language)
            frames(1)
            driver.render()
        }
    }

    // A picture of this moment at the window's size, for what a resize would end (a hold, a hover). Under
    // `./dev shots` with a language chosen, it shows that language, as the options would switch it.
    function pictureAsIs(name) {
        if (!driver.wantsPictures())
            return
        const language = driver.pictureLanguage && driver.switchLanguage(driver.pictureLanguage)
        if (language)
            frames(1)
        driver.render()
        driver.savePicture(name)
        if (language) {
            driver.switchLanguage(language)
            frames(1)
        }
    }
}

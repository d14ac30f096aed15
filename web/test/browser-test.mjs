// The browser test: Debian's headless Chromium, through playwright-core, opens the page built in
// build/web/site as a phone would (390x844 CSS pixels at a pixel ratio of 2, touch) and checks:
//  1. the first frame comes (and how long it took from the start of the load);
//  2. the autopilot, run headless in the page, finishes the first build site, and a reload brings
//     back the carried resources and the unlocked island set from the browser storage;
//  3. a finger dragged over the canvas moves the player;
//  4. a scene file that is missing, a damaged save and a full storage each give a clear message on
//     the page and in the console (and the damaged save is kept aside);
//  and that nothing else printed an error. Error lines that the desktop build prints as well for the
//  same world (given --native PATH, the desktop program) are the world's, not the page's: they are
//  listed, not failed. Usage: node web/test/browser-test.mjs [--native PATH] [site folder]
import { spawnSync } from "node:child_process";
import path from "node:path";

import { launchPhone, load as loadPage, root, serve } from "./chromium.mjs";

const argv = process.argv.slice(2);
const nativeAt = argv.indexOf("--native");
const native = nativeAt >= 0 ? argv.splice(nativeAt, 2)[1] : null;
const site = argv[0] || path.join(root, "build/web/site");
const started = Date.now();
const elapsed = () => ((Date.now() - started) / 1000).toFixed(1) + " s";

// The error lines the desktop build prints at the start of the same world.
function nativeErrors() {
  if (!native) return new Set();
  const run = spawnSync(native, ["--headless", "--frames", "2", "--save", ":memory:", "--analytics", "off"], { encoding: "utf8" });
  return new Set(run.stderr.split("\n").filter((l) => l.startsWith("error: ")));
}

let failures = 0;
let passes = 0;
function check(ok, what, detail = "") {
  if (ok) ++passes;
  else ++failures;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
}

const { url, stop } = await serve(site);
const phone = await launchPhone();
const context = phone.context;

const errors = [];
try {
  const page = context.pages()[0] || (await context.newPage());
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  const report = () => page.evaluate(() => window.isles.report());
  const load = (query) => loadPage(page, url, query);

  // 1. The first frame of a first visit.
  const first = await load("");
  const firstAt = await page.evaluate(() => window.isles.firstFrameAt);
  check(first === "first frame", "the first frame is drawn", first);
  console.log(`start to first frame: ${Math.round(firstAt)} ms (at ${elapsed()})`);

  // 2. The autopilot plays the first build site headless; a reload brings the save back.
  // 90 game seconds, then (should the player have just delivered everything) a few seconds more
  // from the save until something is carried.
  let how, played, carried, carriedAny = false;
  for (let run = 0; run < 4 && !carriedAny; ++run) {
    await load(`?headless&autoplay&game-seconds=${run ? 5 : 90}&watch=IslandSet1&analytics=off`);
    how = await page.evaluate(() => window.isles.stopped);
    played = await report();
    carried = played.player.resources;
    carriedAny = Object.values(carried).some((n) => n > 0);
  }
  check(how === "done", "the autopilot run ends", how);
  check(played.objects.IslandSet1.activeSelf === true, "the autopilot unlocks IslandSet1");
  check(carriedAny, "the player carries resources", JSON.stringify(carried) + ` (at ${elapsed()})`);

  check(await load("?watch=IslandSet1") === "first frame", "the reloaded page draws its first frame");
  const back = await report();
  check(JSON.stringify(back.player.resources) === JSON.stringify(carried), "the carried resources come back",
        JSON.stringify(back.player.resources));
  check(back.objects.IslandSet1.activeInHierarchy === true, "the unlocked island set comes back");

  // 3. A finger drag from the lower middle of the screen toward the top moves the player.
  const before = back.player.position;
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
  await touch("touchStart", 195, 600);
  for (let i = 1; i <= 8; ++i) await touch("touchMove", 195, 600 - 15 * i);
  await page.waitForTimeout(500);
  await touch("touchEnd");
  await page.waitForTimeout(200);
  const after = (await report()).player.position;
  const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
  check(moved > 0.5, "a finger drag moves the player", `${moved.toFixed(2)} units (at ${elapsed()})`);
  check(await page.evaluate(() => window.isles.sound()) === "running", "the first touch starts the sound");

  // Turning the phone: the canvas stays an upright column of the new screen, at the pixel ratio.
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(500);
  const turned = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().width };
  });
  check(turned.height === 780 && turned.width === Math.round(turned.css * 2) && turned.width < turned.height,
        "a turned phone gets a portrait canvas at the pixel ratio", JSON.stringify(turned));
  await page.setViewportSize({ width: 390, height: 844 });

  const known = nativeErrors();
  const own = errors.filter((e) => !known.has(e));
  const shared = [...new Set(errors.filter((e) => known.has(e)))];
  if (shared.length) console.log(`note: the desktop build prints these too: ${shared.join(" | ")}`);
  check(own.length === 0, "nothing printed an error", own.join(" | "));

  // 4. A missing scene: a clear message on the page and in the console, never a blank canvas alone.
  errors.length = 0;
  const missing = await load("?scene=scenes/Missing.json");
  const shown = await page.evaluate(() => document.getElementById("message").textContent);
  check(missing === "error" && await page.evaluate(() => window.isles.report()) === null,
        "a missing scene stops the game, with no state to report", missing);
  check(/scenes\/Missing\.json/.test(shown) && errors.some((e) => /Missing\.json/.test(e)),
        "the page and the console name the missing scene", shown.split("\n").slice(0, 2).join(" "));

  // A damaged save: copied aside, never lost, a fresh one started, and the page says so.
  errors.length = 0;
  await page.evaluate(() => localStorage.setItem("isles.save", "{damaged"));
  await load("?headless&frames=30");
  await page.evaluate(() => window.isles.stopped);
  const damaged = await page.evaluate(() => ({
    shown: document.getElementById("message").textContent,
    aside: Object.keys(localStorage).filter((k) => k.startsWith("isles.save.damaged-")).map((k) => localStorage.getItem(k)),
    fresh: (() => { try { return JSON.parse(localStorage.getItem("isles.save")).format; } catch (e) { return String(e); } })(),
  }));
  check(/isles\.save\.damaged-/.test(damaged.shown) && errors.some((e) => /damaged/.test(e)),
        "the page and the console tell of the damaged save and its copy", damaged.shown.split("\n")[0]);
  check(damaged.aside.length === 1 && damaged.aside[0] === "{damaged" && damaged.fresh === "isles-save",
        "the damaged save is kept aside and a fresh one written", JSON.stringify(damaged.aside) + " " + damaged.fresh);

  // A full storage: the game plays on and the page says that progress is not kept.
  errors.length = 0;
  await page.evaluate(() => {
    for (let size = 1 << 20, i = 0; size >= 16; ) {
      try { localStorage.setItem("filler" + i++, "x".repeat(size)); } catch (e) { size >>= 1; }
    }
  });
  await load("?headless&autoplay&game-seconds=20");
  const full = await page.evaluate(async () => ({ how: await window.isles.stopped, shown: document.getElementById("message").textContent }));
  await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("filler")).forEach((k) => localStorage.removeItem(k)));
  check(full.how === "done" && /refused the save 'isles\.save'/.test(full.shown) && errors.some((e) => /refused/.test(e)),
        "a full storage is told on the page and in the console, and the game plays on", full.shown.split("\n")[0]);
} catch (e) {
  check(false, "the browser test ran to its end", String(e && e.stack || e));
} finally {
  await phone.close();
  stop();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);

// Loads the page in headless Chromium over its debugging protocol, taps the character (the
// middle of the screen) with touch events as a phone would send them, then loads the page
// again; prints the game's summaries before the taps, after them and after the new load
// (which reads the progress the page kept). The screenshot goes to the file named second.
// Usage:
//   node --experimental-websocket check.js URL SCREENSHOT [CHROMIUM]
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [url, screenshot, browserPath] = process.argv.slice(2);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "glowpost-check-"));
const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile, "--remote-debugging-port=0",
  "--window-size=390,844", "about:blank"];
// Chromium refuses to start as root with its sandbox on; players are not root.
if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
const browser = spawn(browserPath || "chromium", flags, { stdio: ["ignore", "ignore", "pipe"] });

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
function finish(code, text) {
  if (text) console.error("check: " + text);
  browser.once("exit", () => {
    fs.rmSync(profile, { recursive: true, force: true });
    process.exit(code);
  });
  browser.kill();
}
setTimeout(() => finish(1, "no answer within 120 s"), 120000).unref();

let buffered = "";
let started = false;
browser.stderr.on("data", (chunk) => {
  buffered += chunk;
  const found = buffered.match(/DevTools listening on (ws:\/\/\S+)/);
  if (found && !started) {
    started = true;
    run(found[1]).catch((error) => finish(1, String(error)));
  }
});

async function run(address) {
  const socket = new WebSocket(address);
  await new Promise((done, fail) => { socket.onopen = done; socket.onerror = fail; });
  let next = 0;
  const waiting = new Map();
  socket.onmessage = (message) => {
    const answer = JSON.parse(message.data);
    if (answer.id && waiting.has(answer.id)) { waiting.get(answer.id)(answer); waiting.delete(answer.id); }
  };
  const send = (method, params = {}, sessionId) => new Promise((done, fail) => {
    const id = ++next;
    waiting.set(id, (answer) => (answer.error ? fail(new Error(method + ": " + answer.error.message)) : done(answer.result)));
    socket.send(JSON.stringify({ id, method, params, sessionId }));
  });

  const { targetId } = await send("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
  const page = (method, params) => send(method, params, sessionId);
  await page("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
  await page("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await page("Page.enable");
  await page("Page.navigate", { url });
  const evaluate = async (expression) => (await page("Runtime.evaluate", { expression, returnByValue: true })).result.value;
  const started = async () => {
    for (let i = 0; i < 100 && !(await evaluate("!!(window.Module && Module.calledRun)")); ++i) await sleep(100);
    await sleep(1500);
  };
  await started();
  const before = JSON.parse(await evaluate("Module.UTF8ToString(Module._glowpost_summary())"));
  for (let tap = 0; tap < 8; ++tap) {
    const point = [{ x: 195, y: 422, id: 1 }];
    await page("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await sleep(60);
    await page("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await sleep(400);
  }
  const summary = async () => JSON.parse(await evaluate("Module.UTF8ToString(Module._glowpost_summary())"));
  // A selfie takes its time, longer on a slow machine: wait for its likes, up to 15 s.
  let after = await summary();
  for (let i = 0; i < 60 && !(after.likes > before.likes); ++i) {
    await sleep(250);
    after = await summary();
  }
  const shot = await page("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(screenshot, Buffer.from(shot.data, "base64"));
  await page("Page.reload");
  await sleep(300);
  await started();
  const reloaded = await summary();
  console.log(JSON.stringify({ before, after, reloaded }));
  finish(0);
}

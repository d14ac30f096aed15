// Debian's Chromium, headless, through playwright-core, in a phone-sized mobile context with touch,
// on a fresh profile; and our static server for the page. Shared by the browser test and the figures.
import { chromium } from "playwright-core";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// Serves `site` on a free port of 127.0.0.1; resolves to { url, stop() }.
export function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(root, "tools/serve-web"), ["--port", "0", "--dir", site],
                         { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error("the page server stopped with " + code)));
    server.stdout.setEncoding("utf8");
    server.stdout.on("data", (text) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve({ url: m[0], stop: () => server.kill() });
    });
  });
}

// A phone: 390x844 CSS pixels at a pixel ratio of 2, touch. Resolves to { context, close() }.
export async function launchPhone() {
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  const profile = mkdtempSync(path.join(tmpdir(), "isles-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    chromiumSandbox: process.getuid() !== 0,  // the sandbox cannot run as root (CI)
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync",
           // WebGL2 on the CPU, where there is no GPU
           "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Loads the page with `query`; resolves to "first frame", "done", "error" or "timeout".
export async function load(page, url, query = "") {
  await page.goto(url + query);
  return page.evaluate(() => Promise.race([
    window.isles.firstFrame.then(() => "first frame"),
    window.isles.stopped,
    new Promise((r) => setTimeout(() => r("timeout"), 30000)),
  ]));
}

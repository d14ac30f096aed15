// Start to first frame of the page in headless Chromium, a phone's first visit each time (a fresh
// profile, nothing cached): the median of N loads, from the start of the load to the end of the
// game's first drawn frame. Usage: node web/test/first-frame.mjs [N] [site folder]
import path from "node:path";

import { launchPhone, load, root, serve } from "./chromium.mjs";

const runs = Number(process.argv[2] || 3);
const site = process.argv[3] || path.join(root, "build/web/site");
const { url, stop } = await serve(site);
const times = [];
try {
  for (let i = 0; i < runs; ++i) {
    const phone = await launchPhone();
    try {
      const page = phone.context.pages()[0] || (await phone.context.newPage());
      const how = await load(page, url, "?save=:memory:");
      if (how !== "first frame") throw new Error("the page gave " + how);
      times.push(await page.evaluate(() => window.isles.firstFrameAt));
    } finally {
      await phone.close();
    }
  }
} finally {
  stop();
}
times.sort((a, b) => a - b);
console.log(JSON.stringify({ runs: times.map(Math.round), median: Math.round(times[Math.floor(times.length / 2)]) }));

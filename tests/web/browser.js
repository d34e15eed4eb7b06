// SPDX-License-Identifier: MIT
// Headless Chromium, or Firefox (with --firefox) or WebKitGTK (with
// --webkit) on the X display that DISPLAY names, for the page tests:
// Chromium through puppeteer-core and its DevTools protocol, Firefox through
// puppeteer-core and WebDriver BiDi, WebKitGTK through its WebDriver
// (webkit.js; no touch screen, no device pixel ratio but 1, no console
// there). It takes
// one JSON request per line on stdin and answers each with one JSON
// line on stdout, so that the tests (page_test.py) decide what to wait for:
//   {"open": URL, "scale": S, "size": [W, H], "touch": B}
//                                 opens URL in a fresh page, W x H CSS pixels
//                                 (800 x 600 unless given), device pixel ratio
//                                 S, with a touch screen where B
//   {"resize": [W, H], "scale": S} the page's viewport changed, as it stands
//   {"reload": true}              loads the page again
//   {"shot": true}                the view's box as a PNG screenshot (base64):
//                                 {"png": PNG, "crop": null}, or where the
//                                 driver shoots only the whole viewport,
//                                 {"png": PNG, "crop": [X, Y, W, H]}, the
//                                 view's box in it
//   {"page_shot": true}           the whole viewport as a PNG screenshot
//   {"click": [X, Y]}             a mouse click at layout pixel (X, Y) of the
//                                 view (582 x 431, whatever its size on screen)
//   {"tap": [X, Y]}               a tap there on the touch screen
//   {"key": NAME, "down": B}      key NAME (as puppeteer names it) down or up
//   {"touch": LABEL, "down": B}   a finger down on, or up from, the control
//                                 labelled LABEL (its aria-label)
//   {"button": TEXT, "loads": B}  a mouse click on the button labelled TEXT;
//                                 with B, answers once the page it loads has
//   {"look": true}                what the page shows: its visible text, the
//                                 view's drawing size and visibility, whether
//                                 the game shows a picture, and whether the
//                                 splash, the loading
//                                 notice and its bar, whether the controls
//                                 show, the alert boxes it has opened,
//                                 whether a service worker serves it
//   {"geometry": true}            the boxes of the view and the controls, the
//                                 viewport and the page's scrolled size, in
//                                 CSS pixels, and the device pixel ratio
//   {"picture": LABEL}            the drawing of the picture element (a canvas
//                                 with role img) labelled LABEL while it is
//                                 shown: {"png": base64, "box": [W, H]}, its
//                                 box in CSS pixels; null while none is
//   {"graphics": "lose"|"restore"} takes the view's WebGL context away or
//                                 gives it back, as a browser may
//   {"installable": true}         the errors of Chromium's installability check
//                                 (Chromium only)
//   {"caches": true}              the names of the page's caches
//   {"console": true}             the lines the page has written to its console
//   {"evaluate": JS}              the value of the expression JS in the page
//   {"heard": true}               what Chromium's accessibility tree holds for a
//                                 screen reader: every node that is not ignored,
//                                 as its role, name, description and the live
//                                 region it is in (its politeness, or "")
// An answer is {"ok": ...} or {"error": TEXT}. Chromium renders WebGL 2
// through SwiftShader; its sandbox needs a non-root user. Firefox renders it
// through Mesa's llvmpipe, which it takes only when told to. With
// --no-webgl the browser offers no WebGL at all; other arguments given to
// browser.js go to Chromium.
'use strict';

const readline = require('readline');
const puppeteer = require('puppeteer-core');
const {launchWebKit} = require('./webkit.js');

const kChromium = process.env.VELMORAN_CHROMIUM || '/usr/bin/chromium';
const kFirefox = process.env.VELMORAN_FIREFOX || '/usr/bin/firefox-esr';

function chromiumArgs(extra = []) {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--no-first-run', '--no-default-browser-check', '--disable-extensions'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args.concat(extra);
}

// The view's box in CSS pixels of the page, rounded to whole pixels.
async function viewBox(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  return {x: Math.round(box.x), y: Math.round(box.y), width: box.width, height: box.height};
}

async function look(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const shown = element => element.getClientRects().length > 0 &&
                             getComputedStyle(element).visibility === 'visible';
    const loading = document.getElementById('loading');
    return {
      text: document.body.innerText,
      drawing: [canvas.width, canvas.height],
      viewVisible: getComputedStyle(canvas).visibility === 'visible',
      // Whether the game shows a picture (the splash or the view), and the
      // splash alone.
      gameShows: [...document.querySelectorAll('#view canvas')].some(shown),
      splashShows: [...document.querySelectorAll('#view canvas')].some(e => e !== canvas && shown(e)),
      loading: {shown: shown(loading), text: loading.innerText,
                value: document.getElementById('progress').value},
      controlsShown: shown(document.getElementById('controls')),
      served: Boolean(navigator.serviceWorker && navigator.serviceWorker.controller),
    };
  });
}

async function geometry(page) {
  return page.evaluate(() => {
    const box = element => {
      const r = element.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    };
    const canvas = document.getElementById('canvas');
    return {
      view: box(canvas),
      controls: [...document.querySelectorAll('#keys button, #help')]
                    .filter(e => e.getClientRects().length > 0).map(box),
      viewport: [innerWidth, innerHeight],
      scrolled: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
      ratio: devicePixelRatio,
      drawing: [canvas.width, canvas.height],
    };
  });
}

// The page point of layout pixel (x, y) of the view.
async function viewPoint(page, [x, y]) {
  const box = await viewBox(page);
  return [box.x + (x + 0.5) * box.width / 582, box.y + (y + 0.5) * box.height / 431];
}

// The centre of the element that `selector` and `text` (its text, where
// given) find, in CSS pixels of the viewport.
async function centreOf(page, selector, text) {
  const centre = await page.evaluate(([selector, text]) => {
    const element = [...document.querySelectorAll(selector)].find(
        e => e.getClientRects().length > 0 && (text === null || e.textContent.trim() === text));
    if (!element) return null;
    const r = element.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, [selector, text === undefined ? null : text]);
  if (!centre) throw new Error(`nothing shown of ${selector} ${text || ''}`);
  return centre;
}

// Resolves once `condition` (an async function) holds, looking again every
// 50 ms: while a page loads, evaluating in it may fail, which counts as no.
async function until(condition) {
  while (!(await condition().catch(() => false))) {
    await new Promise(resolve => setTimeout(resolve, 50));
  }
}

// The browser that `args` (browser.js's own) ask for, started.
function launch(args) {
  const webgl = !args.includes('--no-webgl');
  if (args.includes('--webkit')) return launchWebKit({webgl});
  if (args.includes('--firefox')) {
    // Firefox takes touch input where its touch events are on.
    return puppeteer.launch({
      browser: 'firefox', executablePath: kFirefox, headless: false,
      extraPrefsFirefox: {'webgl.force-enabled': webgl, 'webgl.disabled': !webgl,
                          'dom.w3c_touch_events.enabled': 1},
    });
  }
  const extra = args.filter(arg => arg !== '--no-webgl');
  return puppeteer.launch({executablePath: kChromium, headless: true,
                           args: chromiumArgs(webgl ? extra : extra.concat('--disable-webgl'))});
}

// The accessibility tree as Chromium hands it to a screen reader. A node in
// a live region carries the region's politeness, itself or through the
// node it names as its region's root.
async function heard(page) {
  const session = await page.createCDPSession();
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const value = v => (v && v.value !== undefined ? v.value : '');
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const property = (n, name) => (n.properties || []).find(p => p.name === name);
  const liveOf = n => {
    for (let at = n; at; at = byId.get(at.parentId)) {
      const live = property(at, 'live');
      if (live) return value(live.value);
    }
    return '';
  };
  return nodes.filter(n => !n.ignored).map(n => ({
    role: value(n.role), name: value(n.name), description: value(n.description), live: liveOf(n),
  }));
}

async function main() {
  const browser = await launch(process.argv.slice(2));
  let page = null;
  let console = [];
  let touch = false;
  let dialogs = 0;
  const viewport = (size, scale) => ({width: size[0], height: size[1], deviceScaleFactor: scale || 1,
                                      hasTouch: touch, isMobile: touch});
  const serve = async request => {
    if (request.open !== undefined) {
      if (page) await page.close();
      page = await browser.newPage();
      console = [];
      dialogs = 0;
      touch = Boolean(request.touch);
      page.on('console', message => console.push(message.text()));
      page.on('pageerror', error => console.push(`uncaught: ${error}`));
      page.on('dialog', dialog => {
        dialogs++;
        console.push(`a ${dialog.type()} box: ${dialog.message()}`);
        dialog.dismiss();
      });
      await page.setViewport(viewport(request.size || [800, 600], request.scale));
      await page.goto(request.open, {waitUntil: 'load'});
      return true;
    }
    if (request.resize) {
      await page.setViewport(viewport(request.resize, request.scale));
      return true;
    }
    if (request.reload) {
      await page.reload({waitUntil: 'load'});
      return true;
    }
    if (request.shot) {
      const box = await viewBox(page);
      if (page.shootsViewportOnly) {
        return {png: await page.screenshot(),
                crop: [box.x, box.y, Math.round(box.width), Math.round(box.height)]};
      }
      return {png: await page.screenshot({clip: box, encoding: 'base64', type: 'png'}), crop: null};
    }
    if (request.page_shot) return page.screenshot({encoding: 'base64', type: 'png'});
    if (request.click) {
      const [x, y] = await viewPoint(page, request.click);
      await page.mouse.click(x, y);
      return true;
    }
    if (request.tap) {
      const [x, y] = await viewPoint(page, request.tap);
      await page.touchscreen.tap(x, y);
      return true;
    }
    if (request.touch) {
      if (!request.down) {
        await page.touchscreen.touchEnd();
      } else {
        const [x, y] = await centreOf(page, `[aria-label="${request.touch}"]`);
        await page.touchscreen.touchStart(x, y);
      }
      return true;
    }
    if (request.geometry) return geometry(page);
    if (request.picture) {
      return page.evaluate(label => {
        const element = document.querySelector(`canvas[role="img"][aria-label="${label}"]`);
        if (!element || getComputedStyle(element).display === 'none') return null;
        return {png: element.toDataURL('image/png').split(',')[1],
                box: [element.clientWidth, element.clientHeight]};
      }, request.picture);
    }
    if (request.graphics) {
      await page.evaluate(what => {
        window.loseContext = window.loseContext ||
            document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
        if (what === 'lose') window.loseContext.loseContext();
        else window.loseContext.restoreContext();
      }, request.graphics);
      return true;
    }
    if (request.caches) return page.evaluate(() => caches.keys());
    if (request.installable) {
      const session = await page.createCDPSession();
      const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
      await session.detach();
      return installabilityErrors;
    }
    if (request.key) {
      if (request.down) await page.keyboard.down(request.key);
      else await page.keyboard.up(request.key);
      return true;
    }
    if (request.button) {
      const [x, y] = await centreOf(page, 'button', request.button);
      // The page it loads is the one without the mark.
      if (request.loads) await page.evaluate(() => { window.velmoranLeft = true; });
      await page.mouse.click(x, y);
      if (request.loads) {
        await until(() => page.evaluate(() => !window.velmoranLeft && document.readyState === 'complete'));
      }
      return true;
    }
    if (request.look) return {...await look(page), dialogs};
    if (request.console) return console;
    if (request.heard) return heard(page);
    if (request.evaluate) return page.evaluate(request.evaluate);
    throw new Error('unknown request ' + JSON.stringify(request));
  };

  const lines = readline.createInterface({input: process.stdin});
  for await (const line of lines) {
    let answer;
    try {
      answer = {ok: await serve(JSON.parse(line))};
    } catch (e) {
      answer = {error: String(e && e.stack ? e.stack : e)};
    }
    process.stdout.write(JSON.stringify(answer) + '\n');
  }
  await browser.close();
}

module.exports = {kChromium, chromiumArgs};

if (require.main === module) {
  main().catch(e => {
    process.stderr.write(String(e && e.stack ? e.stack : e) + '\n');
    process.exit(1);
  });
}

// The game's assets come in two packages (pack_assets.mjs writes them): mahjong.data holds what
// the title needs, and the game starts once it is unpacked into /assets; mahjong-later.data
// holds the rest. It is downloaded after the first, so that the two never share the line, and
// unpacked once the game asks: when its first frame is on the canvas, a little at a time while
// the page is idle; when a frame waits for one of its files, at once. Then the game hears of it
// (mahjong_later_assets_arrived).
//
// A package is only unpacked when it reads as one: the magic "MJPK", an index that is JSON,
// every path a plain relative one (no step that is empty or starts with a dot) and sizes that
// add up to the package. A failed or broken download is tried again, a little later each time.
//
// Module.onAssetsFetched, when the page sets it, is called once both packages are downloaded.
Module.laterAssets = (function () {
  var PATH = /^[A-Za-z0-9_-][A-Za-z0-9_.-]*(\/[A-Za-z0-9_-][A-Za-z0-9_.-]*)*$/;

  // The package's files as [{ name, bytes }], or an Error saying what is wrong with it.
  function read(buffer) {
    var all = new Uint8Array(buffer);
    if (all.length < 8 || String.fromCharCode(all[0], all[1], all[2], all[3]) !== "MJPK") {
      return new Error("not an asset package");
    }
    var length = new DataView(buffer).getUint32(4, true);
    if (8 + length > all.length) return new Error("its index runs past its end");
    var index;
    try {
      index = JSON.parse(new TextDecoder().decode(all.subarray(8, 8 + length)));
    } catch (e) {
      return new Error("its index does not read");
    }
    if (!Array.isArray(index)) return new Error("its index is no list");
    var at = 8 + length;
    var files = [];
    for (var i = 0; i < index.length; i++) {
      var entry = index[i];
      if (!Array.isArray(entry) || typeof entry[0] !== "string" || !PATH.test(entry[0]) ||
          !Number.isInteger(entry[1]) || entry[1] < 0 || at + entry[1] > all.length) {
        return new Error("its entry " + i + " is not a file of it");
      }
      files.push({ name: entry[0], bytes: all.subarray(at, at + entry[1]) });
      at += entry[1];
    }
    if (at !== all.length) return new Error("it holds more than its index says");
    return files;
  }

  // Resolves to the package's files once a download of it reads as a package.
  function download(url) {
    return new Promise(function (resolve) {
      var delay = 1000;
      var cache = "default";
      (function attempt() {
        fetch(url, { cache: cache }).then(function (answer) {
          if (!answer.ok) throw new Error("the server answered " + answer.status);
          return answer.arrayBuffer();
        }).then(function (buffer) {
          var files = read(buffer);
          if (files instanceof Error) {
            cache = "reload";  // not a kept copy again
            throw files;
          }
          resolve(files);
        }).catch(function (e) {
          console.warn(url + ": " + e.message + "; trying again");
          setTimeout(attempt, delay);
          delay = Math.min(delay * 2, 16000);
        });
      })();
    });
  }

  var folders = {};
  function unpack(file) {
    var slash = file.name.lastIndexOf("/");
    var folder = "/assets" + (slash >= 0 ? "/" + file.name.slice(0, slash) : "");
    if (!folders[folder]) {
      FS.mkdirTree(folder);
      folders[folder] = true;
    }
    FS.createDataFile(folder, file.name.slice(slash + 1), file.bytes, true, true, true);
  }

  var first = download("mahjong.data");
  var later = null;
  var laterFiles = null;
  var wanted = false;
  var unpacking = false;
  var fetched = 0;
  function bothFetched() {
    if (++fetched === 2 && Module.onAssetsFetched) Module.onAssetsFetched();
  }
  first.then(bothFetched);

  if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency("mahjong.data");
    first.then(function (files) {
      files.forEach(unpack);
      performance.mark("mahjong-assets-first");
      later = download("mahjong-later.data");
      later.then(function (files) {
        performance.mark("mahjong-assets-later-fetched");
        laterFiles = files;
        bothFetched();
        unpackLater();
      });
      removeRunDependency("mahjong.data");
    });
  });

  // Between the page's frames, while it is idle (or after a moment at the latest); at once when
  // the game is waiting for the files.
  var urgent = false;
  function unpackLater() {
    if (!wanted || laterFiles === null || unpacking) return;
    unpacking = true;
    var files = laterFiles;
    var next = 0;
    var idle = window.requestIdleCallback ||
               function (run) { return setTimeout(function () { run(null); }, 1); };
    function slice(deadline) {
      var end = performance.now() + 6;
      var more = function () {
        if (urgent) return true;
        return deadline && !deadline.didTimeout ? deadline.timeRemaining() > 1 : performance.now() < end;
      };
      while (next < files.length && more()) unpack(files[next++]);
      if (next < files.length) {
        idle(slice, { timeout: 100 });
        return;
      }
      laterFiles = null;
      performance.mark("mahjong-assets-later");
      Module._mahjong_later_assets_arrived();
    }
    idle(slice, { timeout: 100 });
  }

  return {
    // `now`: the game waits for the files, nothing else is to be done meanwhile.
    want: function (now) {
      wanted = true;
      if (now) urgent = true;
      unpackLater();
    },
  };
})();

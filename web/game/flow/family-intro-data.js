// The flashback film's timing: its pictures with their versions, the shots (picture, window in seconds,
// zoom, pan x, pan y), the captions (window, Yiddish, English) and the cue points of its score.
export const FILM_END = 135.9;
export const LIGHT_DIES = [19.72, 23.63];
export const FIRST_DRUM = 66.36;
export const TODAY = 121.79;
export const WALK_IN = 123.49;
export const CAPTIONS_UP = 123.29;

const VERSIONS = { f5: 2, f6: 5, f7: 4, f8: 4, f11: 4, f10: 3, f12: 3, f2: 2, f13: 2 };
export const PICTURES = Array.from({ length: 17 }, (_, i) => `f${i + 1}`);
export const picturePath = (name) => `assets/famintro/${name}.webp?v=${VERSIONS[name] || 1}`;
export const SCORE_PATH = 'assets/famintro/score20.mp3?v=1';

// [picture, start, end, zoom from, zoom to, pan x from, pan x to, pan y from, pan y to]
export const SHOTS = [
  ['f1', 0.0, 8.33, 1.16, 1.04, 0.30, 0.55, 0.55, 0.45],
  ['f2', 7.65, 15.98, 1.04, 1.16, 0.40, 0.36, 0.30, 0.18],
  ['f3', 15.30, 23.63, 1.05, 1.20, 0.55, 0.62, 0.45, 0.40],
  ['f12', 23.23, 30.35, 1.04, 1.16, 0.50, 0.42, 0.55, 0.40],
  ['f4', 29.95, 35.93, 1.12, 1.03, 0.45, 0.45, 0.25, 0.40],
  ['f13', 35.11, 46.28, 1.04, 1.16, 0.45, 0.60, 0.40, 0.35],
  ['f14', 45.32, 56.63, 1.14, 1.03, 0.50, 0.50, 0.45, 0.45],
  ['f15', 55.67, 66.79, 1.04, 1.16, 0.35, 0.55, 0.50, 0.50],
  ['f6', 66.36, 73.42, 1.04, 1.18, 0.25, 0.20, 0.20, 0.10],
  ['f7', 72.74, 79.88, 1.16, 1.04, 0.45, 0.55, 0.60, 0.50],
  ['f8', 79.20, 86.34, 1.05, 1.22, 0.30, 0.25, 0.25, 0.15],
  ['f9', 85.66, 92.80, 1.18, 1.04, 0.20, 0.45, 0.45, 0.50],
  ['f10', 92.12, 99.94, 1.04, 1.18, 0.40, 0.30, 0.40, 0.35],
  ['f16', 99.26, 104.70, 3.2, 2.9, 1.0, 1.0, 0.40, 0.50],
  ['f12', 104.02, 109.00, 1.04, 1.16, 0.50, 0.42, 0.55, 0.40],
  ['f16', 108.32, 111.30, 1.04, 1.12, 0.45, 0.42, 0.40, 0.32],
  ['f17', 110.62, 113.00, 1.05, 1.20, 0.45, 0.42, 0.35, 0.30],
  ['f11', 112.32, 122.47, 1.03, 1.18, 0.55, 0.70, 0.25, 0.15],
  ['f5', 121.79, 135.90, 1.10, 1.00, 0.55, 0.50, 0.55, 0.55],
].map(([pic, start, end, z0, z1, px0, px1, py0, py1]) => ({ pic, start, end, z0, z1, px0, px1, py0, py1 }));

// [start, end, Yiddish, English]
export const CAPTIONS = [
  [1.02, 7.31, 'ירושלים, לאנג צוריק', 'Jerusalem, long ago'],
  [8.5, 14.96, 'די מנורה האט געברענט אינעם בית המקדש', 'The Menorah burned in the Beis Hamikdash'],
  [16.15, 19.55, 'דא זענען אריינגעקומען די יוונים', 'Then the Greeks came in'],
  [19.72, 23.12, '...און אויסגעלאשן איר ליכט', '...and put out its light'],
  [23.93, 29.75, 'זיי האבן צעבראכן די קריגלעך און אויסגעגאסן דעם אויל', 'They broke the jars and spilled the oil'],
  [30.8, 34.94, 'חושך', 'Darkness'],
  [36.09, 40.7, 'די יוונים האבן פארבאטן שבת, ראש חודש און ברית מילה', 'The Greeks forbade Shabbos, Rosh Chodesh and Bris Milah'],
  [40.9, 45.58, '...און צו לערנען תורה', '...and learning Torah'],
  [46.43, 51.0, 'די קינדער מיט זייער רבי האבן זיך באהאלטן אין וואלד', 'The children hid in the forest with their Rebbe'],
  [51.2, 55.92, '...און דארט געלערנט תורה', '...and learned Torah there'],
  [56.76, 61.1, 'ווען די יוונים זענען געקומען, האבן זיי באהאלטן די ספרים', 'When the Greeks came, they hid their scrolls'],
  [61.3, 65.68, '...און ארויסגענומען די דריידלעך און געשפילט', '...took out their dreidels and played'],
  [66.96, 72.74, 'מתתיהו הכהן האט גערופן: ״מי לה׳ אלי!״', 'Mattisyahu the Kohen called out: "Who is for Hashem, come to me!"'],
  [73.42, 79.2, 'זיינע זין און די חשמונאים האבן זיך געזאמלט אין די בערג ביי נאכט', 'His sons and the Chashmonaim gathered in the hills at night'],
  [79.88, 85.66, 'יהודה המכבי האט זיי ארויסגעפירט צום קאמף', 'Yehuda HaMaccabi led them out to fight'],
  [86.34, 92.12, 'די יוונים: א ריזיגע ארמיי מיט עלעפאנטן', 'The Greeks: a huge army, with elephants'],
  [92.8, 98.58, 'רבים ביד מעטים — די ווייניגע האבן געוואונען!', 'The many fell to the few!'],
  [99.26, 104.02, 'זיי האבן צוריקגענומען דעם בית המקדש', 'They took back the Beis Hamikdash'],
  [104.4, 108.3, 'זיי האבן געזוכט ריינעם אויל, אבער אלעס איז געווען טמא', 'They searched for pure oil, but all of it was impure'],
  [108.5, 112.3, '...און געפונען איין איינציג קריגל מיט דעם כהן גדול׳ס חתימה', '...and found one single jug, sealed by the Kohen Gadol'],
  [112.8, 117.2, '...און ווידער אנגעצונדן די מנורה', '...and lit the Menorah again'],
  [117.54, 121.96, 'אויל אויף איין טאג — און עס האט געברענט אכט טעג', 'Oil for one day, and it burned for eight days'],
  [123.15, 127.57, 'היינט גייט דער קאמף ווייטער', 'Today, the fight goes on'],
  [128.08, 135.05, 'די משפחה קעגן דעם יצר הרע!', 'Our family against the yetzer hara!'],
].map(([start, end, yi, en]) => ({ start, end, yi, en }));

// Opacity of a shot at clock c: cross-fades of 0.8 s, with the film's own openings and cuts.
export function shotAlpha(s, c) {
  const out = (s.end - c) / 0.8;
  if (s.pic === 'f1') return Math.min(1, c / 1.2, out);
  if (s.pic === 'f6') return Math.min(1, (c - s.start) / 0.15, out);
  if (s.pic === 'f5') return Math.min(1, (c - s.start) / 0.8, (FILM_END - c) / 0.8);
  return Math.min(1, (c - s.start) / 0.8, out);
}

export const captionAlpha = (cap, c) => Math.min(1, (c - cap.start) / 0.6, (cap.end - c) / 0.5);
export const shotsAt = (c) => SHOTS.filter((s) => c >= s.start && c < s.end);
export const captionsAt = (c) => CAPTIONS.filter((k) => c >= k.start && c < k.end);

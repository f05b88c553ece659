// The teacher's lesson: nine lines of a Talmud passage on interest explained in Yiddish, each with the
// spelling a German voice of espeak-ng reads as Yiddish and the English the subtitles show under it. Every
// sentence is spoken on its own, shaped as a teacher says it (a question rises and is followed by a longer
// pause, a line starts higher and settles, a short sentence is said more slowly), each line starts with a
// breath, and the whole is set in a small room with sox. The line timings are measured from the speech itself, so the subtitles say exactly what is
// heard when; the mouth's opening is measured from it too, frame by frame, for the teacher's picture.
import { RATE, encodeMp3 } from '../kit/music.mjs';
import { speak as say, soxShape, breathIn } from '../kit/speech.mjs';
import { seeded } from '../kit/random.mjs';

export const LINES = [
  ['מיר לערנען היינט די משנה אין בבא מציעא: איזהו נשך ואיזהו תרבית. וואס הייסט נשך, און וואס הייסט תרבית?',
    'Mir lernen hajnt di Mischne in Bawe Mezie: Ejsehu neschech, we-ejsehu tarbis. Wos hejst neschech, un wos hejst tarbis?',
    'Today we learn the Mishnah in Bava Metzia: what is neshech and what is tarbit? What is called neshech, and what is called tarbit?'],
  ['נשך איז פון לשון נשיכה, ווי א שלאנג וואס ביסט: פון אנהייב שפירט מען גארנישט, און נאכדעם שוועלט עס אויף.',
    'Neschech is fun Loschn Neschike, wi a Schlang wos bajst: fun Onhejb schpirt men gornischt, un nochdem schwelt es euf.',
    'Neshech comes from the word for a bite, like a snake that bites: at first one feels nothing, and afterwards it swells up.'],
  ['די תורה זאגט: את כספך לא תתן לו בנשך. א איד טאר נישט לייען געלט צו א צווייטן אידן אויף פראצענט.',
    'Di Tojre sogt: es kaspecho lo sitejn lo be-neschech. A Jid tor nischt lajen Gelt zu a zwejtn Idn euf Prozent.',
    'The Torah says: do not give him your money for neshech. A Jew may not lend money to another Jew for interest.'],
  ['אפילו א קליינע טובה, א גוט ווארט, א גרוס וואס ער וואלט נישט געגעבן, דאס הייסט אויך רבית, זאגן חז״ל.',
    'Afile a klejne Tojwe, a gut Wort, a Gruss wos er wolt nischt gegebn, dos hejst euch Ribis, sogn Chasal.',
    'Even a small favour, a kind word, a greeting he would not have given otherwise: that too is called interest, say our Sages.'],
  ['פרעגט די גמרא: פארוואס שטייט עס צוויי מאל, סיי ביי דעם לייער און סיי ביי דעם בארגער? ווייל ביידע עוברן אויף דעם לאו.',
    'Fregt di Gemore: farwos schtejt es zwej Mol, saj baj dem Lajer un saj baj dem Borger? Wajl bejde ojwern euf dem Law.',
    'The Gemara asks: why is it written twice, for the lender and for the borrower? Because both transgress the prohibition.'],
  ['דער לייער, דער בארגער, דער ערב, און אפילו דער סופר וואס שרייבט דעם שטר, אלע זענען זיי עובר.',
    'Der Lajer, der Borger, der Orew, un afile der Sojfer wos schrajbt dem Schtar, ale senen sej ojwer.',
    'The lender, the borrower, the guarantor, and even the scribe who writes the bond: they all transgress.'],
  ['און דאס איז א חידוש: דער בארגער גיט דאך אליין, מיט א גוטן ווילן. פונדעסטוועגן האט די תורה עס פארבאטן.',
    'Un dos is a Chidusch: der Borger git doch alejn, mit a gutn Wiln. Fundestwegn hot di Tojre es farbotn.',
    'And this is something new: the borrower gives of himself, willingly. Even so, the Torah forbade it.'],
  ['דער טעם איז: א איד דארף העלפן א צווייטן אידן אומזיסט, ווי א ברודער. געלט איז נישט קיין סחורה צווישן ברידער.',
    'Der Tam is: a Jid darf helfn a zwejtn Idn umsist, wi a Bruder. Gelt is nischt kejn Sechojre zwischn Brider.',
    'The reason is: a Jew must help another Jew for nothing, like a brother. Money is no merchandise between brothers.'],
  ['לאמיר איבערחזרן: נשך איז דער ביס, תרבית איז דער צוגאב. און אז מען לערנט עס גוט, פארשטייט מען ביידע. יישר כח.',
    'Lomir iberchasern: Neschech is der Bis, Tarbis is der Zugob. Un as men lernt es gut, farschtejt men bejde. Jejscher Koach.',
    'Let us go over it: neshech is the bite, tarbit is the increase. And when one learns it well, one understands both. Well done.'],
];

export const MIN_SECONDS = 140.4; // the subtitles run to 140.02 s; the recording is a little longer
export const TARGET_RMS = 0.08;    // of the spoken parts: × 6 in the place drives the sway without saturating
export const PEAK = 0.5;           // peaks at half of full scale: the classroom plays it 1.6 times as loud
export const MOUTH_RATE = 25;      // mouth openings a second in the manifest
const LEAD = 0.3;                  // silence before the first line
// espeak-ng's darkest German man, with the widest pitch range: an older man talking, not a machine
const VOICE = { voice: 'de+Michael', speed: 114, pitch: 40, amplitude: 120, gap: 3 };
const WARM = ['highpass', '85', 'bass', '+4', '160', 'equalizer', '2800', '1q', '+2', 'treble', '-3', '6000', 'lowpass', '7000'];
const ROOM = ['reverb', '22', '60', '35', '100', '4'];

// A line cut into its sentences, each with its closing mark ('.', '?', ':' or '!').
const sentences = (line) => line.match(/[^.?!:]+[.?!:]?/g).map((x) => x.trim()).filter(Boolean);

// How a sentence is said and the pause after it: the first of a line higher, settling after; a question
// a little higher still and a longer pause to think after it; a short sentence slower.
function delivery(text, i) {
  const mark = text.at(-1), words = text.split(/\s+/).length;
  return {
    pitch: VOICE.pitch + 6 - 3 * Math.min(i, 3) + (mark === '?' ? 5 : 0),
    speed: VOICE.speed + (words <= 4 ? -14 : words >= 12 ? 8 : 0),
    pause: mark === '?' ? 0.6 : mark === ':' ? 0.28 : 0.42,
  };
}

// Where the voice is: the RMS of the samples louder than a whisper.
function speechRms(x) {
  let s = 0, n = 0;
  for (const v of x) if (Math.abs(v) > 0.01) { s += v * v; n++; }
  return Math.sqrt(s / Math.max(1, n));
}

// One line: its sentences spoken and shaped, with the pauses between them → mono samples.
async function speakLine(text) {
  const parts = [];
  for (const [i, sentence] of sentences(text).entries()) {
    const d = delivery(sentence, i);
    // a question's last word is lifted further than espeak-ng's own rise
    const text = sentence.endsWith('?') ? sentence.replace(/(\S+)\?$/, '<prosody pitch="+25%">$1?</prosody>') : sentence;
    const [voice] = await soxShape(await say(`<speak>${text}</speak>`, { ...VOICE, pitch: d.pitch, speed: d.speed, markup: true }), WARM);
    parts.push(voice, new Float32Array(Math.round(d.pause * RATE)));
  }
  parts.pop();
  const out = new Float32Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) { out.set(p, at); at += p.length; }
  return out;
}

// The mouth's opening (0-9) for each 1/MOUTH_RATE s of x: 0 at 18 dB under the voice's level, 9 at 3 dB over.
function mouthOpenings(x, level) {
  const step = Math.round(RATE / MOUTH_RATE);
  let out = '';
  for (let s = 0; s < x.length; s += step) {
    let e = 0;
    for (let i = s; i < Math.min(x.length, s + step); i++) e += x[i] * x[i];
    const db = 10 * Math.log10(e / step / (level * level) + 1e-9);
    out += Math.round(9 * Math.min(1, Math.max(0, (db + 18) / 21)));
  }
  return out;
}

// → { mp3, subs: [{ t0, t1, yi, en }], seconds, rms, mouth }
export async function makeLesson() {
  const rng = seeded('shiur');
  const voiced = [];
  for (const [, spoken] of LINES) voiced.push(await speakLine(spoken));
  const inhale = breathIn(rng);
  const spoken = voiced.reduce((s, v) => s + v.length, 0) / RATE;
  const gap = Math.max(1.1, (MIN_SECONDS - LEAD - spoken - 0.6) / (LINES.length - 1));
  const total = Math.ceil((LEAD + spoken + gap * (LINES.length - 1) + 0.6) * RATE);
  const dry = new Float32Array(total);
  const subs = [];
  let at = LEAD;
  voiced.forEach((v, i) => {
    const from = Math.round(at * RATE);
    // the breath ends just as the line begins
    if (i > 0) dry.set(inhale.map((b) => b * rng.range(0.8, 1.2)), from - inhale.length - Math.round(0.05 * RATE));
    dry.set(v, from);
    subs.push({ t0: +at.toFixed(2), t1: +(at + v.length / RATE).toFixed(2), yi: LINES[i][0], en: LINES[i][2] });
    at += v.length / RATE + gap;
  });
  const [wet] = await soxShape([dry, dry], ROOM);
  const peak = wet.reduce((p, v) => Math.max(p, Math.abs(v)), 0);
  const k = Math.min(TARGET_RMS / speechRms(wet), PEAK / peak);
  const out = wet.subarray(0, total).map((v) => v * k);
  const mp3 = await encodeMp3([out, out], { lufs: null, peakDb: 20 * Math.log10(PEAK), mono: true, bitrate: '64k' });
  const rms = speechRms(out);
  return { mp3, subs, seconds: total / RATE, rms, mouth: { rate: MOUTH_RATE, open: mouthOpenings(out, rms) } };
}

// The teacher's lesson: nine lines of a Talmud passage on interest explained in Yiddish, each with the
// spelling a German voice of espeak-ng reads as Yiddish. Every line is spoken on its own, the lines are laid
// end to end with breathing pauses, and the whole is warmed into a small room's sound with sox. The line
// timings are measured from the speech itself, so the subtitles say exactly what is heard when.
import { RATE, encodeMp3 } from '../kit/music.mjs';
import { speak as say, soxShape } from '../kit/speech.mjs';

export const LINES = [
  ['מיר לערנען היינט די משנה אין בבא מציעא: איזהו נשך ואיזהו תרבית. וואס הייסט נשך, און וואס הייסט תרבית?',
    'Mir lernen hajnt di Mischne in Bawe Mezie: Ejsehu neschech, we-ejsehu tarbis. Wos hejst neschech, un wos hejst tarbis?'],
  ['נשך איז פון לשון נשיכה, ווי א שלאנג וואס ביסט: פון אנהייב שפירט מען גארנישט, און נאכדעם שוועלט עס אויף.',
    'Neschech is fun Loschn Neschike, wi a Schlang wos bajst: fun Onhejb schpirt men gornischt, un nochdem schwelt es euf.'],
  ['די תורה זאגט: את כספך לא תתן לו בנשך. א איד טאר נישט לייען געלט צו א צווייטן אידן אויף פראצענט.',
    'Di Tojre sogt: es kaspecho lo sitejn lo be-neschech. A Jid tor nischt lajen Gelt zu a zwejtn Idn euf Prozent.'],
  ['אפילו א קליינע טובה, א גוט ווארט, א גרוס וואס ער וואלט נישט געגעבן, דאס הייסט אויך רבית, זאגן חז״ל.',
    'Afile a klejne Tojwe, a gut Wort, a Gruss wos er wolt nischt gegebn, dos hejst euch Ribis, sogn Chasal.'],
  ['פרעגט די גמרא: פארוואס שטייט עס צוויי מאל, סיי ביי דעם לייער און סיי ביי דעם בארגער? ווייל ביידע עוברן אויף דעם לאו.',
    'Fregt di Gemore: farwos schtejt es zwej Mol, saj baj dem Lajer un saj baj dem Borger? Wajl bejde ojwern euf dem Law.'],
  ['דער לייער, דער בארגער, דער ערב, און אפילו דער סופר וואס שרייבט דעם שטר, אלע זענען זיי עובר.',
    'Der Lajer, der Borger, der Orew, un afile der Sojfer wos schrajbt dem Schtar, ale senen sej ojwer.'],
  ['און דאס איז א חידוש: דער בארגער גיט דאך אליין, מיט א גוטן ווילן. פונדעסטוועגן האט די תורה עס פארבאטן.',
    'Un dos is a Chidusch: der Borger git doch alejn, mit a gutn Wiln. Fundestwegn hot di Tojre es farbotn.'],
  ['דער טעם איז: א איד דארף העלפן א צווייטן אידן אומזיסט, ווי א ברודער. געלט איז נישט קיין סחורה צווישן ברידער.',
    'Der Tam is: a Jid darf helfn a zwejtn Idn umsist, wi a Bruder. Gelt is nischt kejn Sechojre zwischn Brider.'],
  ['לאמיר איבערחזרן: נשך איז דער ביס, תרבית איז דער צוגאב. און אז מען לערנט עס גוט, פארשטייט מען ביידע. יישר כח.',
    'Lomir iberchasern: Neschech is der Bis, Tarbis is der Zugob. Un as men lernt es gut, farschtejt men bejde. Jejscher Koach.'],
];

export const MIN_SECONDS = 140.4; // the subtitles run to 140.02 s; the recording is a little longer
export const TARGET_RMS = 0.08;    // of the spoken parts: × 6 in the place drives the sway without saturating
const LEAD = 0.3;                  // silence before the first line
const VOICE = { voice: 'de+m3', speed: 112, pitch: 36, amplitude: 120, gap: 4 };
const WARM = ['pitch', '-120', 'bass', '+5', '180', 'treble', '-4', '3500', 'lowpass', '5200', 'highpass', '90'];

// One line spoken and warmed: lower and darker, a soft low shelf, cut above 5 kHz; one channel.
async function speak(text) {
  return (await soxShape(await say(text, VOICE), WARM))[0];
}

// Where the voice is: the RMS of the samples louder than a whisper.
function speechRms(x) {
  let s = 0, n = 0;
  for (const v of x) if (Math.abs(v) > 0.01) { s += v * v; n++; }
  return Math.sqrt(s / Math.max(1, n));
}

// A small room: early reflections and a short decaying tail, mixed under the dry voice.
function room(x) {
  const out = Float32Array.from(x);
  for (const [ms, g] of [[11, 0.22], [17, 0.18], [23, 0.14], [31, 0.11], [43, 0.08], [59, 0.06], [79, 0.04]]) {
    const d = Math.round((ms / 1000) * RATE);
    for (let i = d; i < x.length; i++) out[i] += x[i - d] * g;
  }
  return out;
}

// → { mp3, subs: [{ t0, t1, yi }], seconds, rms }
export async function makeLesson() {
  const voiced = [];
  for (const [, spoken] of LINES) voiced.push(await speak(spoken));
  const spoken = voiced.reduce((s, v) => s + v.length, 0) / RATE;
  const gap = Math.max(1.1, (MIN_SECONDS - LEAD - spoken - 0.6) / (LINES.length - 1));
  const total = Math.ceil((LEAD + spoken + gap * (LINES.length - 1) + 0.6) * RATE);
  const mono = new Float32Array(total);
  const subs = [];
  let at = LEAD;
  voiced.forEach((v, i) => {
    mono.set(v, Math.round(at * RATE));
    subs.push({ t0: +at.toFixed(2), t1: +(at + v.length / RATE).toFixed(2), yi: LINES[i][0] });
    at += v.length / RATE + gap;
  });
  const wet = room(mono);
  const peak = wet.reduce((p, v) => Math.max(p, Math.abs(v)), 0);
  const k = Math.min(TARGET_RMS / speechRms(wet), 0.95 / peak);
  const out = wet.map((v) => v * k);
  const mp3 = await encodeMp3([out, out], { lufs: null, mono: true, bitrate: '64k' });
  return { mp3, subs, seconds: total / RATE, rms: speechRms(out) };
}

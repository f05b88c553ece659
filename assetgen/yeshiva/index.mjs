// The school classroom's art and media into assets/yeshiva/: the room's surfaces and the view across the
// street, the teacher's still and film, the 23 boys' cut-outs, his recorded lesson, and the manifest the
// place reads (each cut-out's kind, size, aspect, gaze and flags; the subtitles timed to the recording; how
// far his mouth is open through the recording, and where it is in his still and in each frame of his film).
import { floorTile, wallTile, ceilingTile, lightPanel, streetView } from './surfaces.mjs';
import { classPictures } from './boys.mjs';
import { teacherStill, teacherFilm, mouthPoints } from './teacher.mjs';
import { makeLesson } from './lesson.mjs';

export const DIR = 'assets/yeshiva';
export const MANIFEST = `${DIR}/class.json`;

export default {
  name: 'yeshiva',
  needs: { packages: ['@napi-rs/canvas'], programs: ['ffmpeg', 'espeak-ng', 'sox'] },
  async make(out) {
    out.picture(`${DIR}/floor.jpg`, floorTile(), { format: 'jpg', quality: 86 });
    out.picture(`${DIR}/wall.jpg`, wallTile(), { format: 'jpg', quality: 86 });
    out.picture(`${DIR}/ceiltile.webp`, ceilingTile(), { format: 'webp', quality: 86 });
    out.picture(`${DIR}/troffer.webp`, lightPanel(), { format: 'webp', quality: 90 });
    out.picture(`${DIR}/view.jpg`, streetView(), { format: 'jpg', quality: 84 });
    out.picture(`${DIR}/ruver.webp`, teacherStill(), { format: 'webp', quality: 90 });
    const film = teacherFilm();
    out.file(`${DIR}/ruver.mp4`, film.mp4);
    out.file(`${DIR}/ruver.webm`, film.webm);
    const fig = [];
    for (const p of classPictures()) {
      out.picture(`${DIR}/${p.file}.webp`, p.canvas, { format: 'webp', quality: 90 });
      fig.push(p.fig);
    }
    const lesson = await makeLesson();
    out.file(`${DIR}/shiur.mp3`, lesson.mp3);
    const manifest = { fig, subs: lesson.subs, lessonSeconds: +lesson.seconds.toFixed(2), mouth: lesson.mouth, ruverMouth: mouthPoints() };
    out.file(MANIFEST, Buffer.from(`${JSON.stringify(manifest, null, 1)}\n`));
  },
};

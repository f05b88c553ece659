// The boxing film room's media: the looping fight clip (H.264 with its crowd sound), its still where both
// boxers face the camera, and the announcer's intro, the punch and the winner's call as MP3.
import { encodeMp3 } from '../kit/music.mjs';
import { encodeVideo } from '../kit/video.mjs';
import { W, H, SCALE, ringBack, ringFront, frameCanvas } from './ring.mjs';
import { SECONDS, FPS, drawBout, drawFacingCamera } from './bout.mjs';
import { introSound, winSound, punchSound, crowdTrack } from './sounds.mjs';

export default {
  name: 'boxing',
  needs: { packages: ['@napi-rs/canvas'], programs: ['ffmpeg', 'fluidsynth', 'espeak-ng', 'sox'] },
  async make(out) {
    const back = ringBack();
    const frame = (ctx, paint) => {
      ctx.drawImage(back, 0, 0, W, H);
      paint(ctx);
      ringFront(ctx);
    };
    out.file('assets/film/teppo-box2.mp4', encodeVideo({
      width: W * SCALE, height: H * SCALE, fps: FPS, frames: SECONDS * FPS, audio: await crowdTrack(),
      draw: (ctx, i, t) => { ctx.scale(SCALE, SCALE); frame(ctx, (c) => drawBout(c, t)); },
    }));
    const { canvas, ctx } = frameCanvas();
    frame(ctx, drawFacingCamera);
    out.picture('assets/film/teppo-box2-hold.jpg', canvas, { format: 'jpg', quality: 88 });
    // the film room plays these at 1.4 to 1.6 times: their peaks stay at -4 dBFS
    const clip = { lufs: -17, peakDb: -4, mono: true, bitrate: '96k' };
    out.file('assets/sfx/box-intro.mp3', await encodeMp3(await introSound(), clip));
    out.file('assets/sfx/box-punch.mp3', await encodeMp3(await punchSound(), { ...clip, lufs: -14 }));
    out.file('assets/sfx/box-win.mp3', await encodeMp3(await winSound(), clip));
  },
};

// The hint signs' texts, Yiddish and English, shared by the levels that show them.

export const HINTS = {
  move: ['← → = גיין · A אדער X = שפרינג', '← → = walk · A or X = jump'],
  run: ['האלט B אדער Y צו לויפן', 'Hold B or Y to run'],
  jump: ['A אדער X = שפרינג', 'A or X = jump'],
  wallJump: ['שפרינג אפ פון די ווענט ארויפצוקריכן', 'Jump off walls to climb'],
  pound: ['אראפ אין דער לופטן = א קלאפ אין דר׳ערד', 'Down in the air = ground pound'],
  bricks: ['אראפ + A צעברעכט ציגל', 'Down + A breaks bricks'],
  lava: ['היט זיך: לאווע!', 'Watch out: lava!'],
};

// Puts the named hint on a sign standing on the ground at column x.
export const hint = (b, x, name) => b.sign(x, 12, ...HINTS[name]);

/*
 * Holds the reading text for the fourteen wands cards, ace through page, knight, queen and king,
 * in that order. The entries are catalogue rows 64 to 77, the run that kSuits in suits.h gives for
 * Wands. Each entry is a MeaningParagraphs of plain text. The first string of every entry
 * describes the card's picture, and the middle strings give readings. The last string is a short
 * summary of the upright meaning, followed by "Reversed:" and the reversed meaning.
 */
#include "deck/card_meanings.h"

namespace deck {

// Element i is catalogue row 64 + i, so the size of 14 must match the Wands count in kSuits.
// Inserting, removing or reordering an entry would shift every later card onto the wrong row.
// Entries hold between 3 and 11 strings. The Six of Wands ends its fourth paragraph by introducing
// a five-line verse, and each verse line and the row of dots between them is a separate string.
// The outer double braces are the aggregate initialisation that std::array needs.
const std::array<MeaningParagraphs, 14> kWandsMeanings = {{
    // 64 ACE OF WANDS (4 paragraphs)
    {
        "A hand reaches out of a bank of cloud and grips a stout wooden staff, still green, with fresh "
        "leaves sprouting along its length and a few drifting loose in the air. Below lies a green "
        "landscape: a river winding through fields, a stand of trees and, on a far hill, a castle. The "
        "living wood is the key to the image. This is not a cut and finished tool but a branch that keeps "
        "growing in the hand that holds it. ",
        "As the root of the suit of fire, the Ace carries pure creative force before it has taken any "
        "shape. It marks the spark of an idea, a surge of enthusiasm, a calling that suddenly feels "
        "urgent, or the physical vigour to begin something at last. An ace is an offer rather than a "
        "guarantee: the card shows the gift being held out, and it is up to you to take hold of it and "
        "put it to use while the heat is still there. ",
        "When the question is about work, the Ace points to a new venture, a project, a business idea or an "
        "opening that lets you use your talents more boldly. Between lovers it brings attraction and "
        "desire, a fresh start, or renewed passion in a bond that had grown comfortable. Early readers also "
        "read it as a birth, the start of a family as well as of an enterprise. Begin now, even if the plan "
        "is rough, and let the first steps teach you the rest. ",
        "Inspiration, a new venture, creative spark and the energy to begin. Reversed: delays, false "
        "starts, lost enthusiasm, or an idea that never leaves the drawing board.",
    },
    // 65 TWO OF WANDS (5 paragraphs)
    {
        "A man in a red cap and cloak stands on the battlements of a castle, holding a small globe in his "
        "right hand and a staff in his left. A second staff is fixed to the stone wall beside him. From "
        "his high place he looks out over the sea and the coast beyond, his home secure at his back. On "
        "the wall, a cross of roses and lilies hints at desire joined with pure intention. ",
        "The card captures the moment after the first spark, when you hold the world in your palm and "
        "must decide what to do with it. The Ace gave you the fire; the Two asks where to aim it. It "
        "speaks of planning, vision and personal power, and of the pull between the safety of what you "
        "already own and the wider horizon. You have the means to choose, but the choice has not yet been "
        "made. ",
        "Between partners the Two of Wands often appears when one of you is restless, or when a couple is "
        "weighing a big step such as moving, travelling or building a shared future. It can also describe "
        "someone deciding whether to stay in a familiar situation or look further afield. Talking openly "
        "about long-term plans matters more here than romance, because the future you picture needs to be "
        "one you both want to walk into. ",
        "For career and money this is a card of strategy: mapping out a business, considering expansion "
        "abroad, or looking for partners who can take your idea further. It favours careful forecasting "
        "over rash moves. If you ask what to do, it suggests drawing up a real plan and then stepping "
        "beyond your walls. Staying on the battlements forever, admiring the view, turns ambition into "
        "daydreaming. ",
        "Planning, foresight, a bold decision and the wish to widen your world. Reversed: fear of the "
        "unknown, indecision, playing too safe, or plans that lack direction.",
    },
    // 66 THREE OF WANDS (5 paragraphs)
    {
        "A figure in a rich robe stands with his back to you on a high ridge, one hand resting on a "
        "staff, two more staves planted firmly in the ground beside him. Below stretches a golden sea "
        "where ships sail out, or perhaps come home. He watches them from above, calm and attentive. His "
        "stance belongs to someone who has already sent his efforts out into the world and now waits to "
        "see what they bring back. ",
        "Where the Two made a plan, the Three sees it launched. Its first fruit is progress: early results "
        "from a venture, growing confidence, and a view that reaches further than before. Foresight belongs "
        "here too: looking ahead to the next stage while the current one is still under way, and having the "
        "patience to let things travel. ",
        "In matters of the heart this card shows a relationship that is widening, perhaps through "
        "travel together, a long-distance connection, or a partner from another background or country. "
        "For someone single it suggests that chances lie beyond the usual circle. It also asks for "
        "patience: what you have offered is on its way, and a bond given room to grow tends to last. ",
        "In trade and career the Three is a strong sign of expansion: dealings with distant places, a "
        "product reaching new markets, a project moving into its next phase, or a plan that begins to "
        "pay. It rewards people who think ahead and work with others across distances. If you are waiting "
        "on a result, your ships are sailing in the right direction. Keep watch, stay ready and prepare "
        "the harbour for their return. ",
        "Expansion, foresight, progress and the first returns on a bold plan. Reversed: delays, setbacks "
        "abroad, limited vision, or disappointment when results come slowly.",
    },
    // 67 FOUR OF WANDS (4 paragraphs)
    {
        "Four staves stand upright in the ground, joined at the top by a garland of flowers, fruit and "
        "ribbons, forming a simple open canopy. Beyond it two women raise bouquets above their heads in "
        "greeting, and behind them a small crowd gathers near a castle or manor house reached by a "
        "bridge. The scene has the air of a harvest festival or a wedding: a structure built for welcome "
        "rather than defence. ",
        "Here the restless fire of the wands settles, for once, into joy and a sense of belonging. The card "
        "celebrates milestones: a homecoming, an engagement or wedding, moving into a new home, or a family "
        "gathering where everyone is glad to be together. In love it is a joyful sign, promising "
        "commitment, harmony and a relationship that feels like a place where you can rest. ",
        "In working life the Four of Wands marks a first stage worth toasting: a launch, a team success, a "
        "contract signed or a goal reached together. It favours shared achievement over solo glory. The "
        "garland is tied to four living staves rather than to walls, and the welcome stays open on every "
        "side. Pause to celebrate what you have built and thank the people who helped, because the "
        "foundation laid now will carry the next season of effort. ",
        "Celebration, homecoming, harmony, a happy milestone and a stable foundation. Reversed: tension "
        "at home, a celebration delayed or called off, unsettled plans, or a feeling of not belonging.",
    },
    // 68 FIVE OF WANDS (4 paragraphs)
    {
        "Five young men brandish staves at one another on open ground. Their clothes are all different, "
        "and the staves cross at odd angles, yet no one seems hurt and no blow quite lands. It looks less "
        "like a battle than a rowdy game, a training bout, or an argument in which everyone talks at "
        "once. Each figure is busy with his own fight, and nobody is working with anybody else. ",
        "Among the wands strife takes the form of competition, clashing egos and scattered effort. The card "
        "describes rivalry, debate, minor conflicts and the noise of too many people wanting different "
        "things. It can be healthy, as in sport or a lively brainstorm, where friction sharpens skill. It "
        "grows wearing when nobody listens and the drive that could build something is spent on winning the "
        "argument. ",
        "On the job this card often shows a competitive office, a crowded market, or a team where everyone "
        "pulls a different way. In love it points to bickering, power struggles or rivals for "
        "someone's attention, usually more irritating than serious. Decide whether the contest deserves your "
        "fire. If it does, compete fairly and enjoy the sharpening; if not, step back, agree on some ground "
        "rules, and help the group find a common aim. ",
        "Competition, rivalry, disagreement and restless energy looking for an outlet. Reversed: avoiding "
        "conflict, tension kept under the surface, or a quarrel finally settled by agreement.",
    },
    // 69 SIX OF WANDS (11 paragraphs)
    {
        "A rider crowned with a laurel wreath sits high on a white horse, moving through a crowd. He "
        "carries a staff tied with a second wreath, and around him people on foot raise their own staves in "
        "salute. The horse is draped in green cloth, and its rider looks straight ahead, proud but "
        "composed. It is a victory parade: the hero returning home to be seen and honoured by the community "
        "he served. ",
        "Here the squabbling contest of the Five has been won. The card stands for success, public "
        "recognition and the confidence that follows a hard-earned result. Unlike private satisfaction, "
        "this victory is seen by others. Good news arrives, your effort is acknowledged, and your "
        "reputation rises. It also reminds you that a leader is carried by those who walk beside the horse. ",
        "Pride in a partner, a relationship others celebrate, or renewed self-belief that makes you more "
        "willing to be seen: that is the card's face in love. If you have been holding back, it encourages "
        "you to show up as yourself. Within a couple it can mark a shared triumph, such as coming through a "
        "hard period together, or simply feeling appreciated by the person you love. ",
        "For your career this is the card of the promotion, the award, the winning bid or the exam passed "
        "with distinction. Public roles, leadership and visibility are favoured. Few cards in the suit "
        "promise success more clearly. Accept praise gracefully and share the credit. The rider himself has "
        "the last word, in five lines: two for the day of the parade and, after the row of dots that stands "
        "for the night between, three for the morning after. ",
        "The whole town cheered me in beneath the gate. ",
        "They bound my staff with bay and crowned my head. ",
        "............................................",
        "By dawn the leaves lay trodden, brown and dead. ",
        "The wreath hung drying on the stable door. ",
        "I fed the horse and took the road once more. ",
        "Victory, public recognition, success after effort and well-earned confidence. Reversed: "
        "recognition delayed or withheld, a fall from favour, arrogance, or success that feels hollow.",
    },
    // 70 SEVEN OF WANDS (5 paragraphs)
    {
        "A young man stands at the top of a hill, gripping a staff in both hands and warding off six more "
        "staves that rise against him from below. He holds the higher ground, yet his face is tense and "
        "his footing odd: he wears two different shoes, as if he had to rush into the fight before he was "
        "ready. His attackers stay out of sight; only their staves press upwards. ",
        "The seventh card of a suit tests what it has gained, and this one tests conviction. Having won "
        "recognition in the Six, you must now defend your position against challengers, critics or "
        "competitors. Its themes are courage, perseverance and standing up for what you believe in. You "
        "may be outnumbered, but the high ground is yours, and determination counts for more here than "
        "numbers. ",
        "In relationships this card can show you defending your partner or your choices against the "
        "opinions of family or friends, or guarding a boundary you have worked hard to set. It may also "
        "warn of constant defensiveness, where every conversation feels like an attack to fend off. Ask "
        "yourself whether the pressure is real or whether you are fighting out of habit. ",
        "At work the Seven turns up when competition is fierce, when your role or idea is questioned, or "
        "when you must argue your case in a meeting. It favours holding firm and preparing your arguments "
        "well. The result depends on stamina: you can keep your ground as long as you do not give up. "
        "Choose the battles that truly matter, stand tall in those, and let the rest go. ",
        "Courage under pressure, holding your ground and defending your beliefs against challengers. "
        "Reversed: feeling overwhelmed, giving in, exhaustion, or defensiveness that pushes people away.",
    },
    // 71 EIGHT OF WANDS (5 paragraphs)
    {
        "Eight staves fly through a clear sky in parallel lines, slanting downwards over a calm landscape "
        "with a river and a small house on a hill. There is no one in the picture, only the staves, some "
        "sprouting leaves, all heading towards the ground at speed. A scene empty of people is rare in the "
        "deck, and here it suggests events moving too fast for anyone to stand in their way. ",
        "Here the fire of the suit is in flight. After the struggle of the Seven, obstacles clear and "
        "everything starts to happen at once. The early-twentieth-century meanings are swiftness, as of an "
        "express messenger, great haste and great hope, and the arrows of love; modern readers add the "
        "long-distance journey, often by air, that the old designers could not picture. It is the feeling "
        "of being swept along by events you set in motion some time ago. ",
        "For lovers the Eight of Wands can mean a whirlwind romance, sudden attraction, a flurry of "
        "messages, or a decision about a relationship that arrives sooner than you expected. Partners "
        "living far apart may finally be reunited, or a trip brings you together. The card carries "
        "excitement and urgency. Enjoy the speed, but make sure both of you are aiming at the same "
        "target. ",
        "In business it shows deadlines met, approvals coming through, fast growth and a busy stretch of "
        "calls and letters. Travel for work is likely. Asked how a matter will unfold, it answers: "
        "quickly, and probably in your favour. Be ready to act when the moment comes, keep your focus "
        "narrow and reply promptly, because this window of momentum will not stay open for long. ",
        "Speed, swift progress, news arriving and events moving fast, often with travel. Reversed: "
        "delays, frustration, scattered energy, or haste that causes mistakes and missed chances.",
    },
    // 72 NINE OF WANDS (4 paragraphs)
    {
        "A man with a bandage around his head leans on a staff and glances sideways with a wary look. "
        "Behind him stand eight more staves in a row, like a fence he has built around himself. He is "
        "clearly tired and has been hurt before, yet he is still on his feet and still holding on. The "
        "scene reads as the last watch before the end of a long struggle. ",
        "Here the fire has burned long. It stands for resilience, stamina, the scars of past effort and the "
        "guardedness they leave behind. You are nearly there, but fatigue and suspicion can make the last "
        "stretch feel like the hardest. In love it can show someone who has been hurt and now keeps others "
        "at a distance, testing whether they can be trusted. ",
        "In your working life the Nine of Wands describes a project in its final stage, a long campaign "
        "that demands one more push, or a position you have defended for years. It asks you to persevere "
        "without burning out. Rest where you can and accept help. Caution protects you only up to a "
        "point; beyond it, the fence keeps out the good as well as the bad. ",
        "Resilience, perseverance, staying on guard and one last push before the end. Reversed: "
        "exhaustion, paranoia, giving up too soon, or walls so high that help cannot reach you.",
    },
    // 73 TEN OF WANDS (5 paragraphs)
    {
        "A man walks towards a town, bent nearly double under ten heavy staves that he clutches against "
        "his chest. The bundle is so awkward that it blocks his view: his head is pressed in among the "
        "staves and he cannot see the road ahead. The houses are not far now, but each step costs him. He "
        "has chosen to carry everything at once rather than make two trips or ask for a hand. ",
        "Here completion has a weight you can see. The fire that began as a single spark in the Ace has "
        "become a load of responsibilities. The card speaks of overwork, duty, burden and the stress of "
        "taking on too much. Success has brought obligations, and what once felt like ambition now feels "
        "like a chore. Yet the goal is close, and the card also honours hard work and commitment. ",
        "For a couple the Ten can show one partner carrying the emotional or practical load of the "
        "relationship, or two people so busy with jobs, children and duties that joy gets squeezed out. "
        "It asks who holds what. Sharing burdens openly and dropping the ones that no longer matter can "
        "bring back the warmth that first drew you together. ",
        "At work it pictures the overflowing desk, the long hours and the person who cannot say no. In "
        "money matters it may reflect debts or commitments that feel heavy. As an outcome it suggests the "
        "task will be finished, but at a cost. The remedy is practical: delegate, set priorities and put "
        "down what is not yours to carry, so that you can lift your head and see where you are going. ",
        "Burden, heavy responsibility, overwork and the strain of carrying too much alone. Reversed: "
        "putting down a load, learning to delegate, or collapse when the weight becomes impossible.",
    },
    // 74 PAGE OF WANDS (3 paragraphs)
    {
        "Dressed in a tunic patterned with salamanders, a young man stands in a dry, open landscape with "
        "three pyramid-shaped hills behind him. He holds a tall staff upright and gazes at its sprouting "
        "tip with open curiosity, as if it might tell him where to go. As the messenger of the suit of "
        "fire, he brings news of adventure, creative ideas and the first stirrings of a passion. He is "
        "eager, fearless and new to the game, with more spark than experience. ",
        "This page can be a young or youthful person with a lively temper, or news that excites you, such "
        "as an invitation, an offer or a chance to travel. In love he brings flirtation, playful attraction "
        "and a bold first approach. At work he favours a student, an apprentice or anyone exploring a new "
        "field, and suggests a fresh idea worth testing. Follow your curiosity and act on your enthusiasm, "
        "but learn the skills that will turn a spark into a steady flame. ",
        "Enthusiasm, exploration, exciting news and a fresh creative idea. Reversed: delays in news, lack "
        "of direction, short-lived passions, or impatience that spoils a good beginning.",
    },
    // 75 KNIGHT OF WANDS (5 paragraphs)
    {
        "A knight in armour rides a rearing horse across a desert plain, with pyramid-shaped hills behind "
        "him. His yellow tunic is covered with salamanders, creatures once said to live in fire, and a "
        "red plume streams from his helmet like a flame. He holds his staff aloft, and the horse seems "
        "about to break into a gallop. Everything about him is caught in mid-motion, hot and impatient to "
        "be somewhere else. ",
        "This knight carries fire at full tilt. He stands for adventure, courage, passion and the urge to "
        "move, travel and take risks. He is charming and daring, quick to start and sometimes quick to "
        "abandon. The card can mean a sudden journey, a change of address, or a burst of energy that lets "
        "you do in days what you had put off for months. ",
        "In love the Knight of Wands brings excitement and a partner who sweeps you off your feet, though he "
        "may not stay long. He can describe a thrilling affair, an impulsive move in a relationship, or a "
        "lover more interested in the chase than in the daily work of commitment. If you are the knight, the "
        "card asks whether you are ready to stay once the first blaze settles. ",
        "In work this knight favours bold action: pitching an idea, starting a business, taking a job that "
        "involves travel, or leaping into a project with confidence. He is less suited to slow, detailed "
        "tasks. Older readers gave him departure, absence, flight and emigration. Use your momentum while "
        "it lasts, but keep a hand on the reins so that speed does not outrun judgement. ",
        "Action, adventure, passion, travel and fearless energy. Reversed: recklessness, haste, "
        "frustration, delays in travel, or plans abandoned as soon as the excitement fades.",
    },
    // 76 QUEEN OF WANDS (4 paragraphs)
    {
        "A queen sits on a throne carved with lions, holding a tall staff in her right hand and a "
        "sunflower in her left. More sunflowers decorate the back of her throne, and a black cat sits "
        "alert at her feet. She faces you directly, knees apart, relaxed and open. The lions speak of "
        "courage and fire, the sunflowers of warmth and life, and the cat of an independent, intuitive "
        "streak that she keeps close. ",
        "This queen has learned to hold fire without being burned by it. She is confident, warm, sociable "
        "and determined, the kind of person who lights up a room and gets things done at the same time. In "
        "a partnership she brings magnetism and self-assurance, a generous, passionate nature, and the wish "
        "to be respected as an equal rather than managed. ",
        "At work she appears as a capable organiser, a natural leader, or someone who juggles home, work "
        "and creative projects with flair. She favours self-employment, teaching, performance and any role "
        "that needs charisma. As a person in your spread she may be someone who champions you. Trust "
        "yourself, take up space and let your enthusiasm draw people in, while keeping a little of that "
        "black cat's independence. ",
        "Confidence, warmth, courage, independence and a vibrant, determined spirit. Reversed: "
        "self-doubt, jealousy, a demanding temper, or burnout from trying to do everything at once.",
    },
    // 77 KING OF WANDS (3 paragraphs)
    {
        "The king sits on a throne whose back is carved with lions and salamanders, and he does not lean "
        "back into it: he sits forward, one hand closed round a tall staff that is still putting out green "
        "shoots. His robe repeats the salamanders, and on the bare ground beside the throne a living one "
        "curls round to bite its own tail. Fire that feeds on itself and is renewed is his emblem, and the "
        "sprouting staff shows an authority that is still growing rather than finished and carved. Of the "
        "four kings he looks the least at rest. ",
        "This is the fire of the suit grown responsible. The Ace's spark and the Knight's dash have become "
        "a settled purpose, and what sets him apart is direction rather than heat: he knows what he means "
        "to build and can make other people want it too. The older books read him as a friendly, "
        "conscientious countryman, usually married; today he is as often the founder of a business, a "
        "school or a campaign. As a partner he is ardent and loyal but likes to lead. His counsel is to "
        "decide where you are going, say so plainly, and then let others carry part of the fire. ",
        "Vision, leadership, a bold enterprise and the power to make others follow. Reversed: "
        "impulsiveness, arrogance, an overbearing manner, or demands that no one can meet.",
    },
}};

}  // namespace deck

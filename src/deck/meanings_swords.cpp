/*
 * Defines the fourteen Swords entries of the deck's meaning text as one constant table, ordered
 * from the Ace through the pip cards to Page, Knight, Queen and King. Each entry is a brace list
 * of string literals, one per paragraph, so it holds three to six paragraphs. The first paragraph
 * describes the card's image. The last is a short summary that always ends with a "Reversed:"
 * clause. The table holds only data: it does no work at run time, and the code that reads it
 * decides how the paragraphs are chosen or shown.
 */
#include "deck/card_meanings.h"

namespace deck {

// The double braces are needed because the outer pair initialises the std::array and the inner
// pair initialises the plain array inside it. The size of 14 is fixed, so giving more than 14
// entries will not compile, and giving fewer leaves the missing entries value-initialised.
// Position in the array follows the numbered labels minus 50: index 0 is labelled 50 (Ace), and
// index 13 is labelled 63 (King). Every paragraph except the last in each entry ends with a
// trailing space. Long paragraphs are written as adjacent literals, which the compiler joins into
// one string.
const std::array<MeaningParagraphs, 14> kSwordsMeanings = {{
    // 50 ACE OF SWORDS (4 paragraphs)
    {
        "Out of a bright cloud a hand thrusts up a double-edged sword, point upwards. The "
        "point passes through a golden crown, from which hang an olive branch and a palm frond, "
        "signs of peace and of victory. Six small drops of light fall through the air around the "
        "blade, and far below lie bare, blue-grey mountain peaks. Nothing in the scene is soft: this "
        "is the cold, clean air of a summit, from which you can see a long way. ",
        "As the Ace of the suit of air, the card is the raw gift of the mind: a new idea, a sudden insight, "
        "the moment the fog lifts and you see a matter as it truly is. It stands for truth spoken plainly, "
        "for justice and for the will to cut through confusion. The sword has two edges, though. The same "
        "clarity that frees you can also wound, so this power asks to be used with care and for a fair "
        "purpose. ",
        "Asked about love, it calls for an honest conversation; a frank word now clears the air between "
        "you, even if it is not the easiest thing to say. At work it favours a breakthrough, a fresh plan, "
        "a signed agreement or an exam passed through sharp thinking. The crown on the point is the card's "
        "promise: a thought carried right through becomes an achievement. Name the problem precisely, then "
        "act on what you know rather than on what you fear. ",
        "Clarity, a breakthrough idea, truth and a firm decision. Reversed: muddled thinking, a "
        "harsh word used as a weapon, or an insight that is ignored or misread.",
    },
    // 51 TWO OF SWORDS (5 paragraphs)
    {
        "A woman in a pale robe sits on a stone bench by the shore, her eyes covered by a blindfold. "
        "She crosses her arms over her heart, and in each hand she holds a long sword, the two "
        "blades balanced against each other like the beams of a scale. Behind her the sea is calm "
        "but scattered with rocks, and a thin crescent moon hangs in the evening sky. She has turned "
        "her back on the water and does not move. ",
        "Here is a stalemate. Two options, two loyalties or two opinions weigh exactly the same, and rather "
        "than choose, you hold still and shut out whatever might tip the balance. The blindfold is chosen, "
        "not forced: it protects for a while, but it also keeps you from seeing. The crossed arms guard the "
        "heart, a sign that feelings are being held at bay so that the mind can stay calm. ",
        "Romantically, the card often shows a truce rather than a real peace: a quarrel set aside without "
        "being settled, or a decision about commitment that keeps being postponed. It can also point to "
        "someone torn between two people. In work and money, it describes a choice between two offers or "
        "plans where you lack the facts to decide. In both areas, waiting rarely breaks the deadlock; "
        "gentle frankness and a little research usually do. ",
        "In the suit of air even balance can harden into paralysis, the mind weighing and weighing and "
        "never letting the scale drop. Nothing here resolves itself: the matter stays open until you act. "
        "Take off the blindfold: gather what information you can, listen to the intuition that the moon and "
        "the water suggest, and then make a choice you are willing to stand behind. ",
        "A hard choice, a stalemate or an uneasy truce, with feelings held back to keep the peace. "
        "Reversed: the deadlock breaks and hidden facts come to light, or overload makes any choice "
        "feel impossible.",
    },
    // 52 THREE OF SWORDS (5 paragraphs)
    {
        "Few images in the deck are as plain as this one: a large red heart floats in the air, "
        "pierced through by three swords. Behind it the sky is grey and heavy with cloud, and "
        "slanting rain pours down. There are no people in the scene and nothing to soften it. The "
        "heart stands for feeling, the blades for hard thoughts and words, and the storm for the "
        "tears and gloom that follow when the two collide. ",
        "The card means sorrow that arrives through the mind: a painful truth, a wounding remark, a "
        "loss or disappointment that cannot be argued away. Because it belongs to swords, the grief "
        "is often tied to words, knowledge or a sudden realisation, such as learning something you "
        "wish you had never heard. Yet rain also cleanses. Pain that is felt and spoken moves "
        "through you; pain that is hidden tends to stay. ",
        "In matters of love this is the best-known card of heartbreak: separation, betrayal, a third "
        "person coming between partners, or simply the grief of a bond that has run its course. In "
        "working life it can show a rejection, harsh criticism or the end of a cherished plan. It "
        "rarely says that nothing can be mended, but it insists that the wound is real and deserves "
        "to be acknowledged before any repair is attempted. ",
        "Older readers gave it removal, absence, delay and division as well as sorrow, a reminder that not "
        "every wound is a wound of love. The heart is pierced, but it is whole and still hangs in the open "
        "air. Let yourself grieve, confide in someone you trust, and allow the storm to pass rather than "
        "building a shelter inside it. ",
        "Heartbreak, grief, a painful truth and release through tears. Reversed: slow healing and "
        "forgiveness, or sorrow pushed down and left to fester.",
    },
    // 53 FOUR OF SWORDS (5 paragraphs)
    {
        "In a quiet church the figure of a knight lies on a tomb, his hands joined in prayer on his "
        "chest. Whether he is a carved effigy or a living man at rest, he is utterly still. Three "
        "swords hang on the wall above him, points down, and a fourth lies along the side of the "
        "tomb beneath him. In one corner a small stained-glass window glows with muted colour. The "
        "light is soft and the air hushed. ",
        "Rest after struggle is the heart of the Four of Swords. Having passed through the sorrow of the "
        "Three, the mind lays down its weapons and withdraws to recover. It stands for retreat, meditation, "
        "convalescence and the time needed to think before acting again. The swords are not gone, only set "
        "aside; the knight will rise, but not yet. What looks like idleness is in fact healing. ",
        "Between partners, the card suggests a pause: time apart to cool off after a conflict, or a "
        "period of being single by choice while you restore yourself. In a career question it points "
        "to a holiday, sick leave or a deliberate step back from a project in order to plan it "
        "properly. For questions of health it is a gentle but firm call to rest, and to take "
        "recovery as seriously as any other task. ",
        "Three swords hang above him, but the fourth lies along the tomb at his side: one weapon stays "
        "within reach even in sleep, and the rest is watchful rather than final. In the outcome position, "
        "the card says the matter is on hold and that the pause serves you. Step away from noise, sleep, "
        "reflect and gather your thoughts; the answer you need comes more readily to a rested mind than to "
        "an exhausted one. ",
        "Rest, recovery, retreat and quiet reflection after strain. Reversed: restlessness and "
        "burnout from refusing to stop, or a return to activity once strength has come back.",
    },
    // 54 FIVE OF SWORDS (6 paragraphs)
    {
        "Under a sky torn by ragged clouds, a man with a sly, satisfied look gathers up swords. He "
        "carries three and glances at two more lying on the ground. Two other figures walk away from "
        "him towards the shore, heads lowered, one of them hiding his face in his hands. The wind is "
        "sharp, the water is rough, and the contest, whatever it was, is plainly over. ",
        "This card is about conflict and what it costs. Someone has won, but the victory is hollow, "
        "gained through cunning, bullying or simply by refusing to let an argument go. It shows "
        "tension, humiliation and defeat, and the kind of win that leaves the winner alone with his "
        "trophies. Depending on where you stand in the reading, you may be the one collecting the "
        "swords or one of those walking away. ",
        "Where the heart is concerned, the Five of Swords points to quarrels in which scoring points "
        "matters more than understanding, to cruel words that are hard to take back, or to a "
        "break-up that leaves both sides feeling wronged. It asks whether being right is worth the "
        "damage. Sometimes it counsels leaving a relationship that has become a constant "
        "battleground instead of fighting over the last word. ",
        "On the job, the card describes office politics, unfair competition, a colleague who takes "
        "the credit or a dispute that gets out of hand. In money matters it can warn of sharp "
        "practice, a bad bargain or a loss caused by a feud. If you are tempted to win at any price, "
        "remember that reputation and goodwill are assets too, and far easier to lose than to "
        "rebuild. ",
        "The strife here is a clash of wills and words, and the clouds are still torn: the storm has not "
        "finished with anyone. Should it close a spread, expect a result that may look like a win yet "
        "brings little joy. Choose your battles, accept a defeat with grace when it comes, and ask what "
        "peace would require of you rather than what victory would. ",
        "Conflict, a hollow victory, defeat and winning at any cost. Reversed: the wish to make "
        "peace and amends, or resentment and old grudges that linger long after the fight.",
    },
    // 55 SIX OF SWORDS (6 paragraphs)
    {
        "A ferryman stands at the stern of a small boat and pushes it across the water with a long "
        "pole. In front of him sit a woman wrapped in a cloak, her head bowed, and a child pressed "
        "close beside her. Six swords stand upright in the boat before them. On one side the water "
        "is choppy, on the other it is smooth, and a low, wooded shore waits in the distance. ",
        "Passage is the theme of the Six of Swords: leaving a troubled situation behind and moving towards "
        "calmer ground. The journey is not a joyful one, and the passengers carry their sorrows, the "
        "swords, along with them, but they are moving. It speaks of transition, of recovery after hard "
        "times and of the relief of knowing the roughest part of the crossing is behind you. At times it "
        "means a real journey, a move or travel over water. ",
        "For a couple, the card may show two people leaving a difficult period behind together, or "
        "one person slowly moving on after a break-up. It favours patient healing over dramatic "
        "gestures. If you ask about someone new, it suggests a person who brings their past along "
        "and needs time, or a bond that carries you both towards steadier water. ",
        "In practical affairs, this six points to a change of job, a relocation or a gradual way out "
        "of financial difficulty. Progress may be slow, but it is real. It also speaks of accepting "
        "help: the ferryman is a guide, a mentor or a professional who knows the route. Leaning on "
        "such support is not a weakness here; it is the way across. ",
        "After the strife of the fives, each six brings its suit back into balance, and in swords that "
        "balance returns as distance and perspective. Older readers called it a journey by water, a route, "
        "an envoy, an expedient, and the ferryman stands for all of them. Keep going even if your heart is "
        "heavy, take only what you truly need, and trust that the far shore is calmer than the one you "
        "left. ",
        "Transition, moving on from difficulty and a journey towards calmer times. Reversed: "
        "resistance to change, a delayed departure, or unresolved troubles carried along the way.",
    },
    // 56 SEVEN OF SWORDS (6 paragraphs)
    {
        "A man tiptoes away from a military camp with five swords gathered in his arms, while two "
        "more remain planted in the ground behind him. He looks back over his shoulder with a half "
        "smile, as if pleased that no one has noticed. In the distance, beside the brightly coloured "
        "tents, a small group of soldiers stands unaware. The whole scene has the air of a daring "
        "theft carried out in broad daylight. ",
        "This card speaks of strategy, secrecy and getting away with something. It may point to "
        "deception, theft or someone acting behind your back, but it can also describe your own need "
        "to act alone, quietly and cleverly, when open confrontation would fail. The thief carries "
        "more than he can safely hold and leaves two swords behind, a hint that plans made in secret "
        "are rarely as complete as they seem. ",
        "Between lovers, the Seven of Swords raises questions of honesty: a secret, an affair, "
        "evasive answers, or a partner who is not telling the whole story. It can equally mirror "
        "your own reluctance to show your hand. The card does not condemn by default, but it asks "
        "whether what is being hidden could survive in the open, and whether trust is being earned "
        "on both sides. ",
        "In the workplace, the card may warn of a colleague who borrows your ideas, of small print "
        "in a contract, or of cut corners that could come back to haunt you. On the brighter side, "
        "it favours tact, diplomacy and working around an obstacle instead of charging through it. "
        "With money, guard your belongings, check your accounts and be wary of offers that seem a "
        "little too clever. ",
        "Its real question is whether cleverness is serving a fair end. Early readers gave it design, "
        "attempt, wish and hope as well as fraud, so the card can mean a bold plan as easily as a theft. Be "
        "shrewd but not sly: protect yourself, think several moves ahead, and take nothing that would shame "
        "you if it were seen. ",
        "Strategy, stealth, deception or getting away with something. Reversed: a secret comes out, "
        "a conscience stirs and confesses, or the schemer is caught in their own trap.",
    },
    // 57 EIGHT OF SWORDS (5 paragraphs)
    {
        "A woman in a red gown stands on wet, marshy ground, blindfolded, her upper body loosely "
        "bound with cloth. Eight swords are planted around her like the bars of a fence, yet they "
        "leave a gap, and her feet are free. Behind her, on a rocky height, stands a castle. No "
        "guard watches over her. The prison looks solid at first glance, but a closer look shows how "
        "much of it exists only in her mind. ",
        "Its subject is the feeling of being trapped: by circumstances, by fear, by the expectations of "
        "others or by your own habits of thought. The swords are thoughts, and it is thoughts more than "
        "facts that keep the woman in place. It shows indecision born of anxiety, a sense of being a "
        "victim, and the paralysis that comes from picturing every possible danger. Its hopeful message is "
        "that the bonds are loose and can be undone. ",
        "Where love is concerned, the Eight of Swords can describe a relationship you feel unable to leave, "
        "or fears that keep you from seeking one at all. In a career it reflects being stuck where every "
        "option seems blocked, often because the alternatives are not yet visible to you. Debts, too, can "
        "feel overwhelming under this card until they are faced one at a time. ",
        "No one guards her and the ground at her feet is open: the situation shifts as soon as her view of "
        "it shifts. Remove the blindfold: question the story you tell yourself, ask for help, and take one "
        "small step between the swords. You are freer than you feel. ",
        "Feeling trapped, powerless and held back by fear or narrow thinking. Reversed: release, a "
        "new perspective, self-acceptance and the courage to walk out of a self-made prison.",
    },
    // 58 NINE OF SWORDS (5 paragraphs)
    {
        "A woman sits up in bed in the dark, her face buried in her hands. Nine swords hang in level "
        "rows on the black wall behind her, not touching her, yet filling the whole space. Her quilt "
        "is patterned with roses and the signs of the zodiac, and the side of the bed is carved with "
        "a scene of one figure overpowering another. This is the sleepless hour, when every fear "
        "looks larger than it is. ",
        "Anxiety, worry, guilt and nightmares belong to the Nine of Swords. It shows the mind "
        "turning against itself, replaying the past and rehearsing the worst that could happen. "
        "Notice that the swords hang on the wall and do not pierce her: the suffering is real, but "
        "much of it springs from thoughts rather than events. The card often appears when worry has "
        "grown out of all proportion to the facts. ",
        "Concerning love, it can show sleepless nights over a relationship, fear of losing someone, "
        "or regret for words already spoken. In work or money, it points to stress, dread of a "
        "deadline or a debt that keeps you awake. Whatever the subject, the distress is heavy and "
        "deserves care, and talking to a friend, a counsellor or a doctor can lighten it more than "
        "you expect. ",
        "This is the mind's burden at its peak, just before it can be set down. Look at the carving on the "
        "bed: the violence is on the furniture, an old story, and not in the room. Bring your fears into "
        "daylight, write them down, test them against reality, and remember that morning does come. ",
        "Anxiety, sleepless nights, guilt and fears that outgrow the facts. Reversed: hope returns "
        "and worry eases as you reach out, or despair deepens when it is kept secret.",
    },
    // 59 TEN OF SWORDS (6 paragraphs)
    {
        "A man lies face down on the ground beside still water, ten swords driven into his back. A "
        "red cloth covers part of his body, and the sky above him is black. Yet along the horizon "
        "the darkness breaks into a band of golden light, and the water is calm. His right hand, "
        "resting on the ground, forms a gesture like a blessing. It is a stark picture of an ending, "
        "framed by the first signs of dawn. ",
        "The Ten of Swords marks a painful ending: a defeat, a betrayal, a collapse, or the final "
        "blow to something that was already failing. Ten blades are far more than needed, and the "
        "excess is deliberate, as if to say this is as bad as it gets. That is also its comfort. "
        "Once you have reached the bottom there is nowhere to go but up, and the light on the "
        "horizon promises a new day. ",
        "When the question is about a partner, the card often shows a relationship that has truly ended, "
        "sometimes through betrayal, and the need to stop hoping it will revive. It can also point to a "
        "sense of injury that has become part of how you see yourself. Letting the ending be final is what "
        "allows healing to begin, and the card insists on it. ",
        "Professionally, the Ten of Swords may describe a lost job, a failed venture, a colleague's "
        "betrayal, or simply the exhausted end of a long struggle. Financially, it can show a low "
        "point. Painful as it is, this is the moment to take stock, draw a line under what is "
        "finished, and start to plan from solid ground, however low that ground may be. ",
        "What ends here is the long pressure of thought and conflict, which finally brings something down. "
        "Falling as the outcome, the card says a matter is over and that further struggle is futile. Accept "
        "the ending, rest, and turn towards the dawn: the worst has already happened, and what follows can "
        "only be recovery. ",
        "A painful ending, betrayal, rock bottom and the knowledge that the worst is over. Reversed: "
        "slow recovery and rising again, or clinging to what has ended and prolonging the pain.",
    },
    // 60 PAGE OF SWORDS (5 paragraphs)
    {
        "On a windswept hilltop a young person stands holding a sword upright in both hands as if ready to "
        "move. Clouds race across the sky, a flock of birds flies overhead, and the trees below bend in the "
        "wind. The page looks alert, glancing back over one shoulder, hair tossed about, feet planted on "
        "uneven ground. Everything in the picture is restless and quick, like a mind full of questions. ",
        "The Page of Swords embodies curiosity, new ideas and the eagerness to learn. As a person, this card "
        "often shows a young, quick-witted student or someone new to a subject: talkative, watchful, always "
        "asking why. As a message, it brings news, information or a conversation that sets you thinking. "
        "There is also a note of vigilance here; the page is keen but can be suspicious or too ready to "
        "argue. ",
        "In romance, the page suggests lively conversation, flirting through wit, or the need to "
        "talk openly about what has gone unsaid. It can also warn of gossip or of words spoken "
        "carelessly. For work and learning, it favours study, research, a new course or a first step "
        "into a field that demands mental agility. Where money is involved, check the facts before "
        "you commit to anything. ",
        "This page carries air in its most youthful form: thought that is quick but not yet deep. The older "
        "books saw a spy in him as well as a student: authority, overseeing, secret service and vigilance. "
        "Stay curious, ask good questions and speak plainly, but think before you strike with words. ",
        "Curiosity, new ideas, news, study and a sharp, watchful mind. Reversed: gossip, hasty "
        "words, spying or cynicism, and plans that stay all talk and no action.",
    },
    // 61 KNIGHT OF SWORDS (5 paragraphs)
    {
        "A knight in armour charges across the card on a white horse at full gallop, his sword "
        "raised high. The horse's mane and the rider's cloak stream out behind them, clouds are torn "
        "across the sky, and the trees lean under the gale. Birds and butterflies, emblems of air, "
        "decorate the harness, while real birds scatter before him. Nothing in the picture is still: "
        "this rider waits for no one. ",
        "The Knight of Swords stands for swift action driven by conviction. He is ambitious, direct, "
        "articulate and certain he is right, and he rushes towards his goal with great courage and "
        "little patience. This is the energy that breaks through obstacles and defends a cause, but "
        "it can also trample people, ignore consequences and mistake speed for wisdom. As a person, "
        "he is sharp, outspoken and always in a hurry. ",
        "As a suitor the knight brings a fast, intense courtship, frank to the point of bluntness, or a "
        "partner more drawn to ideas and debate than to tenderness. Arguments can flare in an instant. At "
        "work he favours bold moves, tight deadlines and championing a new idea, while warning against rash "
        "decisions and careless words. Financial matters move quickly under this card, for better or for "
        "worse. ",
        "He pursues truth and victory at the speed of the wind. The result he foretells comes fast: "
        "developments pile up and change arrives all at once. Act decisively when the path is clear, but "
        "look where you are riding: pause long enough to check the facts and to consider those who stand in "
        "your way. ",
        "Swift action, ambition, bold speech and a fierce drive towards a goal. Reversed: "
        "recklessness, impatience, aggression, or scattered energy that rushes in without a plan.",
    },
    // 62 QUEEN OF SWORDS (4 paragraphs)
    {
        "The queen sits upright on a stone throne set high among the clouds, facing you. Her right hand "
        "holds a sword upright and perfectly steady; her left is raised and open, as if to welcome "
        "someone or to ask for the truth. Butterflies decorate her crown and the throne, and a small "
        "winged head is carved beneath them. A single bird flies high in the clear sky above her. ",
        "The Queen of Swords holds the power of the mind inwardly, with the mastery that only experience "
        "brings: clear perception, independence and sound judgement. She has often known sorrow or loss, "
        "and it has made her wise rather than bitter. She sees through pretence, speaks plainly and keeps "
        "firm boundaries, yet her open hand shows she is fair and willing to listen. As a person, she may "
        "be a perceptive woman, a teacher, a widow, or anyone whose strength lies in a keen, orderly mind. ",
        "As a partner the queen values truth above flattery and needs someone who respects her "
        "independence; she may also show that you are ready to see a relationship without illusions. At "
        "work she is the editor, the analyst, the professional whose judgement others trust. The "
        "butterflies on her crown are a reminder that a sharp mind can still be light. Speak your truth "
        "kindly, trust your own perception, and let experience rather than hope guide your choices. ",
        "Clear thinking, honesty, independence and judgement tempered by experience. Reversed: "
        "coldness, bitterness, a cutting tongue or harsh judgement shaped by old wounds.",
    },
    // 63 KING OF SWORDS (3 paragraphs)
    {
        "The king sits facing forward on a high throne carved with butterflies and crescent moons, a "
        "sword held upright in his right hand and tilted slightly to one side. He wears a blue robe "
        "beneath a purple cloak and looks straight at you. Behind him, tall trees stand under a sky where "
        "two birds fly. In him the suit of air takes public office: intellect, law, truth and ethics put "
        "to work in the world. He judges by principle, decides after weighing the facts and expects "
        "others to argue with reason. ",
        "With those he loves the King of Swords is loyal and truthful but can seem reserved, preferring a "
        "thoughtful conversation to grand displays of feeling; he may also ask you to settle a question of "
        "the heart with your head. In professional life he is the judge, lawyer, doctor, leader or expert "
        "whose word carries weight, and he favours contracts, negotiations and well-reasoned plans. Early "
        "readers gave him all that arises from judgement: power, command, law and the offices of the crown. "
        "Be firm, logical and just, and keep your word. ",
        "Intellectual authority, truth, fairness and clear, principled decisions. Reversed: "
        "manipulation, cold tyranny, or a sharp mind that uses power and argument to control others.",
    },
}};

}  // namespace deck

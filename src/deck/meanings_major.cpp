/*
 * Holds the written meanings of the twenty-two major arcana cards in a single constant table. Each
 * entry is an ordered set of prose paragraphs. The paragraphs first describe the card's picture,
 * then its place and themes in the sequence, then readings for love, work and money. Each entry
 * ends with a short keyword summary that also gives the reversed meaning. Every paragraph except
 * an entry's last ends in a trailing space, so joining an entry's strings in order gives
 * continuous text with no separator needed.
 */
#include "deck/card_meanings.h"

namespace deck {

// Index i holds the card whose text names it number i, from the Fool at 0 to the World at 21, so a
// card number indexes the table directly and edits must keep that order. The outer braces belong
// to std::array and the inner ones to its built-in array. A 23rd entry fails to compile, while
// fewer than 22 would leave the trailing entries value-initialized. Entries carry three to six
// paragraphs: three for the Fool, six for the Devil, and four or five elsewhere.
const std::array<MeaningParagraphs, 22> kMajorMeanings = {{
    // 14 THE FOOL (3 paragraphs)
    {
        "Face turned up to the sky rather than to the drop below, a young traveller in a bright, patterned "
        "tunic strides towards the edge of a cliff. He carries a white rose in one hand and a small bundle "
        "tied to a staff over his shoulder, and a little white dog jumps at his heels. A pale sun shines "
        "from a yellow sky over snowy peaks. The Fool bears the number zero: he is the wanderer who sets "
        "out on the whole journey of the major arcana, trusting, unburdened and open to whatever the road "
        "brings. ",
        "When the Fool appears, a fresh start is taken on faith: a new job, a move, a trip, or a "
        "relationship entered without a map. In love he brings lightness, flirtation and the thrill of "
        "the unknown, though not always commitment. In matters of work and money he favours a bold "
        "change of direction over caution, yet the dog at his heels warns you to keep one eye on the "
        "ground. His counsel is to say yes to the adventure while staying awake to the real risks along "
        "the way. ",
        "New beginnings, spontaneity, innocence and a leap of faith into the unknown. Reversed: "
        "recklessness, poor judgement, careless risks, or a fear of the unknown that keeps you from "
        "starting at all.",
    },
    // 15 THE MAGICIAN (4 paragraphs)
    {
        "Robed in white under a red cloak, a young man stands at a table, raising a wand towards the sky "
        "with one hand and pointing to the earth with the other. Laid out before him are a cup, a pentacle, "
        "a sword and a wand, the four suits and their elements ready for use. The sign of infinity floats "
        "above his head like a sideways eight, a snake biting its own tail serves as his belt, and red "
        "roses and white lilies bloom in the garden around him. ",
        "As card number one, the Magician is the first step the Fool takes once he decides to act. He "
        "draws power from above and grounds it below, turning intention into result. His gifts are "
        "willpower, skill, concentration and resourcefulness: every tool you need is already on the "
        "table, and the task is to use it with focus. He also rules speech and persuasion, so the card "
        "can point to a gifted communicator, for better or for worse. ",
        "For work, the Magician favours launching a project, pitching an idea or taking a role that calls "
        "for initiative; your talents are equal to the task. Where love is concerned, he shows strong "
        "attraction, confident courtship and the power to make the first move, though it is worth asking "
        "whether charm is matched by sincerity. Early readers added subtlety and diplomacy to his gifts, "
        "and sometimes took him for the person asking the question. ",
        "Willpower, skill, focus, and the resources to turn an idea into reality. Reversed: "
        "manipulation, trickery, scattered energy, or talent left unused.",
    },
    // 16 THE HIGH PRIESTESS (4 paragraphs)
    {
        "A woman in flowing blue robes sits calmly between two pillars, one black marked B and one white "
        "marked J, the gateway of the ancient temple. Behind her hangs a veil patterned with "
        "pomegranates, hiding all but a glimpse of still water beyond. On her lap rests a half-rolled "
        "scroll bearing the letters TORA, partly covered by her mantle. Her crown shows the waxing, full "
        "and waning moon, and a crescent moon lies at her feet. ",
        "Number two in the major arcana, the High Priestess answers the Magician's outward action with "
        "inner knowing. She guards the threshold between the seen and the unseen, and she speaks of "
        "intuition, secrets, dreams and the wisdom that arrives through stillness rather than effort. "
        "When she appears, more is happening beneath the surface than you can see, and the answer you "
        "seek may already be within you, waiting to be noticed. ",
        "Where the question is one of love, the card can point to a mysterious attraction, an unspoken "
        "bond, or feelings that are not yet being shown; patience reveals more than questions do. For work "
        "and money she advises discretion: keep plans close, gather information quietly and hold back from "
        "committing before you understand the whole picture. Her guidance is to trust your instincts, write "
        "down what your dreams show you and wait for clarity instead of forcing a decision. ",
        "Intuition, hidden knowledge, mystery, and the quiet wisdom of the inner voice. Reversed: "
        "secrets, ignored instincts, withdrawal, or pleasant appearances that hide the truth.",
    },
    // 17 THE EMPRESS (4 paragraphs)
    {
        "A fair-haired woman reclines on plump cushions in the middle of a ripening wheat field, with a "
        "forest and a waterfall behind her. She wears a crown of twelve stars and a loose gown printed "
        "with pomegranates, and she holds a sceptre raised in one hand. A heart-shaped shield at her "
        "side bears the symbol of Venus. Everything around her grows, blossoms and bears fruit, as if "
        "the land itself answers to her. ",
        "The Empress is card number three, the great mother of the major arcana, and the point in the "
        "Fool's journey where he discovers the abundance of nature and the pleasure of the senses. Her "
        "gift is fertility in every sense: pregnancy and birth, creative work taking shape, gardens, "
        "comfort, beauty and care. Where the High Priestess keeps her secrets, the Empress gives freely "
        "and lets everything grow in its own season. ",
        "Few cards are warmer for a lover than the Empress: affection, sensuality, a nurturing partner and, "
        "at times, news of a baby. For career and finances she promises growth and a harvest earned by "
        "patient tending, especially in creative, caring or hands-on fields. She advises you to look after "
        "your body and your surroundings, to be generous with yourself as well as with others, and to let a "
        "project ripen rather than rush it. ",
        "Abundance, fertility, nurture, comfort and creative growth. Reversed: creative block, "
        "dependence, smothering care, or neglect of your own needs.",
    },
    // 18 THE EMPEROR (4 paragraphs)
    {
        "A bearded ruler sits on a massive stone throne carved with rams' heads, the emblem of Aries. "
        "Beneath his red robe he wears a full suit of armour, and he holds an ankh-topped sceptre in his "
        "right hand and a golden orb in his left. Behind him rise bare, jagged mountains with only a "
        "thin stream at their feet. Nothing about him is soft: he is made to govern and to defend. ",
        "Card number four, the Emperor is the father who follows the mother, and in him the Fool meets "
        "the world of law, order and structure. He stands for authority, stability, discipline and "
        "protection, and for the rules and plans that make a state, a business or a household run. He "
        "can also point to a father figure, an employer or anyone who holds power over your situation. ",
        "For a question about work the card is a strong sign: leadership, a well-organised plan, a position "
        "of responsibility, or support from someone in charge. With money it favours budgets, contracts and "
        "firm control. As a partner he is protective and dependable, and a relationship under his sign "
        "rests on commitment, sometimes with too little tenderness. The Emperor's advice is to take charge, "
        "set clear boundaries and follow through with discipline. ",
        "Authority, structure, stability, leadership and a father's protection. Reversed: rigidity, "
        "domination, abuse of power, or a lack of discipline and control.",
    },
    // 19 THE HIEROPHANT (4 paragraphs)
    {
        "A religious teacher in red robes and a triple crown sits between two grey pillars, raising his "
        "right hand in blessing and holding a triple cross in his left. Two tonsured monks kneel before "
        "him, the robe of one embroidered with roses and the other with lilies. Crossed keys, one gold "
        "and one silver, lie at his feet: the keys that open the doors of doctrine and the mysteries it "
        "guards. ",
        "As card number five, the Hierophant brings the Fool into the world of teaching, faith and "
        "shared belief. Where the Emperor rules the body of society, the Hierophant tends its spirit and "
        "its customs. He represents tradition, institutions, ritual, education and guidance from a "
        "teacher or mentor. The card often speaks of learning within an established system and of "
        "belonging to a group whose values you share. ",
        "Between lovers the Hierophant is the card of commitment made formal: marriage, vows, a "
        "ceremony, or a relationship shaped by the expectations of family and community. At work it "
        "favours established companies, study, qualifications and proven methods over experiment. Its "
        "counsel is to follow the tried path, seek the advice of someone experienced, and then ask "
        "yourself which conventions truly serve you. ",
        "Tradition, conformity, spiritual guidance, institutions and shared values. "
        "Reversed:unorthodoxy, rebellion, personal belief, or freedom from rules that no longer fit.",
    },
    // 20 THE LOVERS (5 paragraphs)
    {
        "Under a blazing sun a great angel with outspread wings blesses a naked man and woman standing "
        "in a garden. Behind the woman grows a fruit tree with a serpent coiled around its trunk; behind "
        "the man, a tree bears twelve flames. A single mountain rises between them. The scene recalls "
        "Eden before the fall, and while the man looks towards the woman, she lifts her eyes to the angel "
        "above. ",
        "Card number six, the Lovers marks the moment when the Fool must make a choice of his own instead of "
        "following a teacher. It celebrates union, harmony and love, but it speaks just as deeply of values "
        "and decision: choosing a path and accepting what it costs. Its heart is alignment, the state in "
        "which what you desire and what you believe point the same way. ",
        "In questions of the heart the card is full of promise: deep attraction, a bond that feels "
        "destined, a relationship entering a more committed stage, or partners who truly see each other. "
        "For someone single, it can announce a meaningful meeting. It may also show a choice between two "
        "people, or a relationship that asks you to be clear about what you really want. ",
        "Beyond romance, the Lovers point to business partnerships, a fruitful collaboration, or a decision "
        "at work that has to follow your conscience. When the question concerns money or a career move, "
        "pick the option you can stand behind, not the one that merely looks tempting. "
        "Early-twentieth-century readers gave it simply attraction, love, beauty and trials overcome; the "
        "weight on choice is the modern reading, and a fruitful one. ",
        "Love, union, harmony, and a choice made from your deepest values. Reversed: disharmony, "
        "imbalance, a poor choice, or head and heart pulling in opposite directions.",
    },
    // 21 THE CHARIOT (4 paragraphs)
    {
        "A warrior in armour stands in a stone chariot beneath a canopy of stars, a crescent moon on each "
        "shoulder and an eight-pointed star on his crown. He holds a wand but no reins. Two sphinxes, one "
        "black and one white, lie before the chariot facing different ways, and only his will keeps them on "
        "course. Behind him rises the walled city he has ridden out from to meet the world. ",
        "As the seventh card, the Chariot closes the first stage of the Fool's journey: having learned "
        "from parents, teachers and his own choices, he now sets out to win his place. Its themes are "
        "willpower, determination, control and victory through effort. Opposing forces, within you or "
        "around you, can be made to pull together when you keep your eyes fixed on the goal. ",
        "On the professional front, the Chariot predicts progress won by drive and self-discipline: a "
        "promotion, a successful campaign, a tough negotiation turned your way. It can also mean a journey, "
        "and older readers added war, vengeance and trouble, the price of any conquest. In a relationship "
        "it asks two people to pull in the same direction, and sometimes warns against turning love into a "
        "contest. Take the reins of your situation, it says, hold firm and keep moving. ",
        "Determination, willpower, control, triumph and forward movement. Reversed: lack of direction, "
        "aggression, opposing forces out of control, or a plan that stalls.",
    },
    // 22 STRENGHT (4 paragraphs)
    {
        "A woman in a white gown, crowned with a wreath of flowers, gently closes the jaws of a red lion "
        "with her bare hands. There is no struggle: the great beast bows its head and yields to her "
        "touch. Above her floats the sign of infinity, and a chain of roses runs from her waist around "
        "the lion's neck. Behind them a green landscape spreads beneath a yellow sky, with a blue "
        "mountain in the distance. ",
        "Numbered eight, Strength opens the second stage of the journey, where the work turns inwards. "
        "The strength shown here is not force but courage, patience and compassion: the power to master "
        "raw instinct, fear or anger without crushing it. It represents inner resilience, self-belief "
        "and the gentle influence that tames what violence cannot. ",
        "Between two people the card speaks of a bond that survives trials through patience and tenderness, "
        "and of passion kept in balance. In a career it shows the calm persistence that wins over a "
        "difficult client or outlasts a hard season, and where health is concerned it can signal recovery "
        "and vitality. Strength asks you to meet the challenge with a steady heart, to be kind to yourself, "
        "and to trust that patience will carry you where force would fail. ",
        "Courage, patience, compassion, inner strength and self-control. Reversed: self-doubt, weakness, "
        "low energy, or raw emotion breaking loose.",
    },
    // 23 THE HERMIT (4 paragraphs)
    {
        "An old man in a long grey cloak stands alone on a snowy mountain peak, his head bowed as he "
        "looks down the slope. In his right hand he raises a lantern in which a six-pointed star shines; "
        "with his left he leans on a tall wooden staff. The sky around him is dark and empty. He has "
        "climbed away from the crowd not to hide, but to find the light he now holds up for those who "
        "follow. ",
        "Ninth of the major arcana, the Hermit is the Fool grown wise through solitude. After the victories "
        "of the Chariot and the inner taming of Strength, he withdraws to seek the truth for himself. His "
        "card speaks of introspection, soul-searching, retreat and guidance: a time to step back from the "
        "noise of others and consult your own lantern. It can also represent a mentor, teacher or "
        "counsellor who lights the way. ",
        "A Hermit in a love reading often means a period alone, a need for space, or one partner "
        "withdrawing to think; the time apart can bring clarity. Where a career or finances are concerned, "
        "it favours research, study, careful planning and expert advice over quick action. Slow down, he "
        "suggests, turn inwards and let answers come in silence. Whatever the question, the light you seek "
        "is found by looking within rather than around. ",
        "Introspection, solitude, inner guidance and the search for truth. Reversed: isolation, "
        "loneliness, withdrawal taken too far, or a refusal to look within.",
    },
    // 24 WHEEL OF FORTUNE (5 paragraphs)
    {
        "A great orange wheel turns among the clouds, marked with the letters T, A, R and O, with Hebrew "
        "letters and with alchemical signs. A snake slides down one side, a red jackal-headed figure "
        "rises on the other, and a blue sphinx holding a sword sits calmly on top. In the four corners a "
        "winged man, an eagle, a lion and a bull, the four fixed signs of the zodiac, study open books. ",
        "Standing at number ten, the Wheel of Fortune is the turning point at the midpoint of the Fool's "
        "journey. It stands for cycles, fate and change beyond your control: what rises will fall, and what "
        "falls will rise again. Most often it brings a lucky break, a sudden opportunity or a fortunate "
        "coincidence, yet its deeper lesson is that nothing stays fixed and that life moves in seasons. ",
        "For the heart the Wheel can bring a chance meeting that feels fated, a relationship moving "
        "quickly to a new stage, or an old flame coming back into your life. It reminds you that a "
        "lonely spell does not last forever. If the reading touches on work and money, it suggests a "
        "change of fortune, usually for the better: a new opening, a windfall, or circumstances suddenly "
        "turning in your favour. ",
        "The card asks you to accept what you cannot control and to act decisively on what you can, "
        "seizing the opportunity while the wheel is on your side. As a final answer it is generally good "
        "news, but it also hints that luck does not stay put; gratitude in good times and patience in "
        "hard ones serve you best, because the wheel keeps turning. ",
        "Good fortune, cycles, destiny, turning points and welcome change. Reversed: bad luck, "
        "resistance to change, setbacks, or a cycle repeating because its lesson was missed.",
    },
    // 25 JUSTICE (5 paragraphs)
    {
        "A crowned figure in a red robe is enthroned between two stone pillars, holding an upright "
        "double-edged sword in the right hand and a pair of balanced scales in the left. A purple veil "
        "hangs between the pillars behind the throne. One white shoe peeps out from under the robe, a "
        "small sign that every step has consequences. The figure looks straight ahead, steady and "
        "impartial. ",
        "Card number eleven, Justice follows the Wheel: once fortune has turned, the Fool must weigh his "
        "own actions and accept their results. Its territory is fairness, truth, cause and effect, and "
        "balanced decisions. The sword cuts through confusion while the scales measure each side "
        "honestly. It also governs the law in a practical sense: contracts, courts, official papers and "
        "agreements. ",
        "Applied to love, Justice asks for honesty and an equal give and take. It can point to a "
        "relationship being judged on its merits, a commitment made legal, or, where a separation is under "
        "way, a fair settlement. What you have put into the partnership returns to you, and the card "
        "favours plain speaking over resentments left to simmer. ",
        "In business and money matters it rewards signed contracts, fair pay, a legal case decided in "
        "your favour when you are in the right, and choices based on facts rather than feelings. Take "
        "responsibility for your part, tell the truth and choose with integrity. As the result of a "
        "question it promises a fair outcome, which is good news only if you have dealt fairly yourself. ",
        "Fairness, truth, law, balance and the consequences of your actions. Reversed: injustice, "
        "dishonesty, unfair judgement, or avoiding responsibility for what you have done.",
    },
    // 26 THE HANGED MAN (4 paragraphs)
    {
        "Upside down, a young man hangs by one foot from a T-shaped tree of living wood, his free leg bent "
        "behind the other to form a cross. His hands are folded behind his back. His face is calm, even "
        "serene, and a golden halo glows around his head. He is not being punished: he seems to have chosen "
        "this position, and to see something that those standing upright cannot. ",
        "Card number twelve, the Hanged Man is the Fool's great pause, the point where progress comes "
        "from letting go instead of pushing on. His themes are surrender, suspension, sacrifice and a "
        "new point of view. Things may feel stuck or on hold, but the delay has a purpose: looking at "
        "the situation from a different angle reveals what effort alone could never show. ",
        "Between lovers the card can describe a bond in limbo, a waiting period, or a sacrifice one "
        "partner makes for the other; it asks whether that sacrifice is freely given. At work it points "
        "to stalled projects, postponed decisions or a time to rethink plans rather than force them. "
        "Stop struggling, it advises, let the situation breathe and accept the wait; the way forward "
        "appears once you change how you look. ",
        "Surrender, pause, sacrifice, and seeing things from a new perspective. Reversed: stalling, "
        "pointless sacrifice, resistance, or indecision that keeps you stuck.",
    },
    // 27 DEATH (4 paragraphs)
    {
        "A skeleton in black armour rides a white horse, carrying a black banner that bears a white rose "
        "with five petals. Before him a king lies fallen, a bishop pleads with folded hands, a maiden "
        "turns her face away and a child gazes up without fear. In the distance a boat drifts down a "
        "river, and between two towers the sun rises on the horizon, promising a new day beyond the "
        "ending. ",
        "At thirteen, Death is the great threshold of the journey, when something old must die so that "
        "the next stage can begin. The card very rarely means a physical death. Its true subject is "
        "endings, transformation and transition: the close of a chapter, letting go of a role, a habit "
        "or a relationship that has run its course, and clearing space for what comes next. ",
        "Where a relationship is concerned, Death can mean a relationship ending, or one so deeply changed "
        "that its old form is gone; either way, a new beginning follows. Professionally it marks the end of "
        "a job, a project or a way of working, often through a necessary restructuring. Release what is "
        "already over rather than clinging to it: change that is accepted hurts far less than change that "
        "is fought every step of the way. ",
        "Endings, transformation, transition, and making way for something new. Reversed: resistance to "
        "change, fear of endings, stagnation, or a goodbye dragged out too long.",
    },
    // 28 TEMPERANCE (4 paragraphs)
    {
        "A winged angel in a white robe stands with one foot on the bank and the other in a pool, "
        "pouring water back and forth between two golden cups. A triangle within a square is marked on "
        "the robe's chest, and a sun disc shines on the angel's brow. Yellow irises grow at the water's "
        "edge, and a path climbs from the pool towards distant mountains, where a golden crown glows in "
        "the light. ",
        "Fourteenth in the sequence, Temperance follows Death and heals what the ending has opened. It "
        "completes the middle stage of the Fool's journey, the stage of inner work, by blending opposites "
        "into something new. Its virtues are balance, moderation, patience and purpose: the slow alchemy of "
        "mixing the right elements in the right measure. It is also a card of healing, recovery and the "
        "middle way between extremes. ",
        "Between two people it shows a calm, harmonious relationship in which each adapts to the other and "
        "both meet halfway; after a hurt, it promises gentle recovery. In practical matters it favours "
        "steady progress, cooperation and careful management of money over gambles and shortcuts. Take your "
        "time, avoid excess and look for the blend that suits you. The angel's stance, one foot on land and "
        "one in the water, is the whole teaching in a picture: stand in both worlds and let neither swallow "
        "you. ",
        "Balance, moderation, patience, healing and the middle way. Reversed: imbalance, excess, "
        "impatience, discord, or a lack of long-term vision.",
    },
    // 29 THE DEVIL (6 paragraphs)
    {
        "A creature with the horns of a goat, bat wings and the clawed feet of a bird of prey squats on "
        "a black block, one hand raised and the other lowering a lit torch towards the ground. An "
        "inverted pentagram marks his brow. Chained to the block stand the man and woman of the Lovers, "
        "naked as before but now with small horns and tails of their own. Yet the chains around their "
        "necks hang loose: they could lift them off, but they do not. ",
        "As card number fifteen, the Devil opens the final stage of the journey by confronting the Fool "
        "with his shadow. The card stands for bondage, temptation, addiction and materialism, and for "
        "patterns that hold you captive while seeming to offer pleasure or safety. Its message is that "
        "the chains are largely self-made: what binds you is often fear, habit or desire, and "
        "recognising it is where freedom begins. ",
        "In love the Devil points to intense physical attraction, obsession or jealousy, or a relationship "
        "that has turned possessive or unhealthy. It can show a couple who stay together out of fear or "
        "dependency rather than affection. For a single person it can warn of a passion that promises much "
        "and delivers little. Frank talk about power and need is the way through. ",
        "In your working life it may describe debt, a job you feel trapped in, overwork driven by greed "
        "or fear, or a deal that is too good to be true. It also warns against shortcuts, manipulation "
        "and dishonest gain. Look closely at where the money goes and who benefits, and ask whether the "
        "security you cling to is worth the freedom it costs. ",
        "The Devil invites you to name your attachments without shame and to notice where you have given "
        "your power away. Not everything it shows is evil: it can also stand for earthy pleasure, "
        "ambition and sexuality, which become a problem only when they rule you. As the end of the "
        "reading, it warns that the present course leads into a trap unless you choose to step out of "
        "it. ",
        "Bondage, temptation, addiction, materialism and unhealthy attachment. Reversed: release, "
        "breaking free, reclaiming your power, or facing a shadow you have long avoided.",
    },
    // 30 THE TOWER (4 paragraphs)
    {
        "A tall grey tower stands on a rocky peak, and a bolt of lightning strikes its top, knocking off "
        "a crown of gold. Flames burst from the windows. Two figures, one of them crowned, fall headlong "
        "towards the rocks, while flecks of fire shaped like the Hebrew letter yod rain down around them. "
        "The sky behind is black with storm, and there is nowhere safe to stand. ",
        "Number sixteen, the Tower is the shock that follows the Devil on the Fool's journey, striking down "
        "whatever was built on false foundations. It brings sudden upheaval, revelation, collapse and "
        "liberation. A belief, a situation or a structure that seemed solid falls apart in a moment. The "
        "experience is rarely pleasant, but what the lightning destroys could not have lasted, and the "
        "truth it exposes clears the ground for rebuilding. ",
        "Where two lives are bound together, the Tower can mean a sudden break-up, a painful discovery or a "
        "crisis that shakes the bond to its core; some couples rebuild on firmer ground afterwards. At work "
        "it can bring redundancy, a failed venture or an abrupt financial loss, but also the end of a "
        "situation you had outgrown. Do not cling to the falling walls, the card warns: let go, keep "
        "yourself safe and build again on what is true. ",
        "Sudden upheaval, revelation, collapse and the fall of false structures. Reversed: disaster "
        "narrowly avoided, fear of change, upheaval delayed, or a crisis that unfolds within.",
    },
    // 31 THE STAR (4 paragraphs)
    {
        "Under a night sky with one great eight-pointed star ringed by seven smaller ones, a naked woman "
        "kneels beside a pool. With one knee on the land and one foot resting on the water, she pours "
        "from two jugs, one into the pool and one onto the earth, where the water runs away in five "
        "streams. Behind her a bird perches in a tree on a low hill. The scene is open, quiet and "
        "unashamed. ",
        "After the storm of the Tower, card number seventeen brings the Fool calm and renewed faith. The "
        "Star offers hope, healing, inspiration and serenity. It is the light that returns after "
        "darkness, reminding you that you are on the right path and that the worst is behind you. It "
        "also speaks of generosity, spiritual renewal and the courage it takes to believe in the future "
        "again. ",
        "For the heart, the Star brings healing after heartbreak, a relationship grounded in openness and "
        "mutual support, or hope for a new love that feels deeply right. In money and career matters, it "
        "favours creative projects, long-term goals and a gradual recovery after loss. Allow yourself to "
        "hope, care for yourself and share your gifts freely. She pours with both hands and keeps nothing "
        "back, and the card trusts that what is given in that spirit comes back. ",
        "Hope, faith, healing, inspiration and calm renewal after hardship. Reversed: despair, lost "
        "faith, disconnection, or discouragement that hides your own light from you.",
    },
    // 32 THE MOON (5 paragraphs)
    {
        "A crescent moon with a face in profile hangs in the night sky, shedding drops of light onto the "
        "earth below. A dog and a wolf howl up at it from either side of a path, and a crayfish crawls "
        "out of a pool in the foreground. The path winds between two grey towers and vanishes into the "
        "distant hills. Everything is half lit, uncertain and strangely beautiful. ",
        "Card number eighteen leads the Fool through the night of the unconscious before the dawn of the "
        "Sun. The Moon rules illusion, fear, anxiety, dreams and intuition. What you see by moonlight is "
        "not always what is there: shadows look like threats, and hopes look like certainties. You are "
        "asked to move through uncertainty with care, relying on intuition while accepting that the full "
        "picture is not yet visible. ",
        "In romance the Moon stirs up confusion, mixed signals, secrets or jealousy; something about "
        "the relationship is not what it seems, or your own fears are colouring it. Before you act on "
        "suspicion, look for facts, and before you trust a promise, let time test it. It can also reveal "
        "a dreamy, romantic bond that needs grounding. ",
        "Regarding work and money, the Moon warns against vague contracts, deception and decisions made "
        "on incomplete information. Check the small print and wait for daylight before committing. "
        "Listen to your dreams and gut feelings, but do not let anxiety steer you. For now the outcome "
        "stays unclear, and patience will show you the way out. ",
        "Illusion, uncertainty, fear, dreams and the pull of the unconscious. Reversed: confusion "
        "lifting, truths coming to light, fears released, or self-deception finally seen for what it is.",
    },
    // 33 THE SUN (4 paragraphs)
    {
        "A bright sun with a human face shines in a clear blue sky. Below it a naked child sits bareback "
        "on a white horse, arms spread wide, one hand holding a great red banner. Behind the child runs "
        "a red brick wall, topped with tall sunflowers that turn towards the light. Nothing is hidden "
        "here: every detail of the card is bathed in warmth and open to the day. ",
        "The nineteenth card, the Sun is the morning after the Moon's night, when the Fool sees clearly "
        "and feels the joy of simply being alive. Few cards in the deck are as plainly positive: it "
        "brings success, vitality, happiness, confidence and truth. With it come warmth, optimism and "
        "the energy of childhood, and often good health or good news concerning children. ",
        "In love the Sun shines on happy, open relationships, celebrations, engagements, weddings or the "
        "birth of a child; for the single, it brings confidence and a joyful new bond. At work it "
        "promises recognition, success and achievement, and money flows more easily. Be yourself, share "
        "your light and enjoy the moment. Asked for an answer, it gives a clear and warm yes. ",
        "Joy, success, vitality, warmth and clarity. Reversed: passing clouds, dampened enthusiasm, "
        "success delayed, or optimism that runs ahead of reality.",
    },
    // 34 JUDGEMENT (5 paragraphs)
    {
        "An angel bursts from the clouds blowing a great trumpet hung with a white flag bearing a red "
        "cross. Below, naked men, women and children rise from coffins floating on grey water, their "
        "arms stretched towards the call in wonder. Snow-capped mountains stand in the background. The "
        "dead are waking, and the whole card is a picture of resurrection. ",
        "Twentieth in the sequence, this is the Fool's last test before completion, the moment he hears his "
        "calling and rises to answer it. Judgement is about awakening, renewal, reckoning and absolution. "
        "It asks you to look back clearly at your life, learn from it, forgive yourself and others, and "
        "step into a wider awareness. A decisive moment is at hand. ",
        "In matters of love Judgement can bring a second chance, a reunion with someone from the past, or a "
        "relationship reborn after a frank reckoning. It can also mark a clear decision about whether to go "
        "on together. Old mistakes are acknowledged and laid to rest, and both partners are invited to "
        "grow. If you are single, it asks what your last relationship taught you. ",
        "For work, money and the direction of your life, Judgement speaks of a calling: a vocation that "
        "suddenly becomes clear, a career change you can no longer ignore, or a decision involving legal or "
        "official matters. Listen to the inner voice that calls you forward and answer it without delay. Of "
        "all the cards only this one shows the dead standing up, and it asks what in you was buried too "
        "soon. ",
        "Awakening, rebirth, inner calling, reckoning and absolution. Reversed: self-doubt, harsh "
        "self-judgement, ignoring the call, or refusing to learn from the past.",
    },
    // 35 THE WORLD (5 paragraphs)
    {
        "A dancing figure, wrapped only in a violet sash, floats inside a great oval wreath of laurel "
        "tied at top and bottom with red ribbons. She holds a slender wand in each hand. In the four "
        "corners the winged man, the eagle, the lion and the bull return from the Wheel of Fortune, now "
        "without books, for their lessons are complete. She dances lightly, one leg crossed behind the "
        "other, at the centre of it all. ",
        "The World is card number twenty-one, the final card of the major arcana and the end of the "
        "Fool's journey. Everything he has learned comes together in wholeness and integration. It "
        "signifies completion, fulfilment, achievement and belonging: a long cycle brought to a "
        "successful close. It also prepares the next beginning, when the Fool sets out again on a higher "
        "turn of the spiral. ",
        "Read for love, the World describes a fulfilling, mature relationship, a commitment that completes "
        "a long story, or the feeling of having found your place beside someone. It may equally signal a "
        "chapter ending in a way that leaves you whole and ready. Without a partner, you find in it a "
        "contentment with yourself that opens the door to someone who complements rather than completes "
        "you. ",
        "In work and money, this card promises a goal reached, a degree earned, a project finished, or "
        "recognition for long effort; it also points to travel, work abroad and widening horizons. Celebrate "
        "what you have achieved and tie up loose ends before moving on. As an outcome it could hardly be "
        "better: the answer is success, and the circle closes. ",
        "Completion, fulfilment, achievement, wholeness and travel. Reversed: unfinished business, "
        "delays, shortcuts that leave things incomplete, or closure still to be found.",
    },
}};

}  // namespace deck

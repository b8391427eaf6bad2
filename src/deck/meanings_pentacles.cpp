/*
 * Defines the fixed reading text for the fourteen pentacle cards as one constant table in
 * namespace deck, built entirely from string literals at compile time with no functions or runtime
 * state. Each element groups a card's paragraphs: usually an image description first, then themes,
 * love and work readings and advice, and finally a one-paragraph summary that always ends with a
 * "Reversed:" reading. Adjacent string literals inside each paragraph are joined by the compiler
 * into one string. The MeaningParagraphs type and any declaration of this table come from the
 * included header, so a change here must keep to whatever shape that header requires.
 */
#include "deck/card_meanings.h"

namespace deck {

// Elements run in rank order Ace, Two to Ten, Page, Knight, Queen, King, so index i holds the card
// tagged 36 + i in the comments (index 0 is the Ace at 36, index 13 the King at 49). The outer
// braces initialise the std::array and the inner ones its built-in array. With fewer than 14
// entries the remaining elements would be value-initialised and hold no text; with more, the code
// would not compile. Entries vary from three to seven paragraphs, so MeaningParagraphs must accept
// at least seven. In these entries, paragraphs before the last end with a trailing space and the
// last has none, which keeps them separated if they are joined.
const std::array<MeaningParagraphs, 14> kPentaclesMeanings = {{
    // 36 ACE OF PENTACLES (4 paragraphs)
    {
        "From a glowing cloud a hand emerges, palm up, holding a large golden coin engraved with a "
        "five-pointed star. Beneath it lies a tended garden of white lilies, and a path runs through "
        "an arch cut in a flowering hedge towards blue mountains beyond. The open palm offers rather "
        "than grips: the coin is a gift placed within reach, and the arch in the hedge invites you "
        "to carry it out into the wider world. ",
        "This Ace is the whole suit of earth in seed form, a first piece of material good: a job offer, a "
        "sum of money, a sound investment, a first home, or renewed strength in the body. It is modest and "
        "concrete rather than dazzling. Romantically it favours a bond built on something solid, such as "
        "shared plans or a decision to commit in practical ways. In work and money it says plainly that a "
        "real opportunity is on the table. ",
        "It favours the person who does something with what arrives. A seed left in the hand does not grow, "
        "so the advice is to plant it: open the account, enrol on the course, put down the deposit, start "
        "the routine that looks after your health. Small, regular care now is what turns this single coin "
        "into lasting prosperity later. ",
        "A new opportunity in money, work or health, prosperity within reach and a solid start. "
        "Reversed: a chance missed or wasted, poor planning, or money that drains away as soon as it "
        "arrives.",
    },
    // 37 TWO OF PENTACLES (6 paragraphs)
    {
        "In a tall, almost comical hat, a young man dances on one foot while he juggles two pentacles. A "
        "green ribbon loops around them in the shape of a figure eight lying on its side, the sign of the "
        "infinite, so the coins never quite leave his hands. Behind him two ships climb and drop on "
        "towering waves. His step is light, yet the sea reminds you that the ground beneath his balancing "
        "act is always moving. ",
        "Its theme is keeping several things going at once: two jobs, bills and savings, family and "
        "career, or a budget that must stretch in more than one direction. It speaks of adaptability "
        "and the knack of shifting weight from one foot to the other as circumstances change. "
        "Nothing here is settled for good, but the juggler is coping, and there is even some "
        "pleasure in the rhythm. ",
        "Where two people are concerned, the card often shows one of them dividing time and attention "
        "between a partner and many other demands, or a couple learning to fit a relationship around busy, "
        "changing schedules. It can also describe a choice between two people that is being put off for "
        "now. A relationship kept alive only in the gaps between other tasks soon starts to feel like one "
        "more ball in the air, so make room for it on purpose. ",
        "Its older meanings are stranger than the modern ones: besides gaiety and recreation, early readers "
        "took it for news and messages in writing, and for agitation and embroilment, the feeling of being "
        "caught up in too many affairs at once. In money matters it reads as cash flow rather than capital: "
        "income and outgoings that never stop moving, a second job beside the first, a season in which "
        "every week has to be balanced again. The skill is real, but the margin is thin. ",
        "The ships behind him carry the card's real lesson. They rise and fall on waves far bigger than the "
        "dancer's little steps, and he makes no attempt to calm the sea; he keeps his own rhythm. Stay "
        "flexible, keep your sense of fun, and count frankly how many things you can carry before you agree "
        "to one more. ",
        "Balancing priorities, adaptability, and skilful handling of time and money in changing "
        "conditions. Reversed: overcommitment, poor organisation, money stretched too thin, or "
        "dropping a ball you cannot afford to lose.",
    },
    // 38 THREE OF PENTACLES (5 paragraphs)
    {
        "Inside a church, a stonemason stands on a workbench carving the arch of a doorway, where "
        "three pentacles are set into the stone in a triangle. Below him a monk and a hooded patron "
        "in a fine cloak hold up a drawing of the plans and discuss the work with him. The craftsman "
        "is raised above them, a sign that his skill is valued, while the plans in their hands show "
        "that the building belongs to all three. ",
        "Here the promise of the Ace becomes the first real piece of work. The card celebrates "
        "craftsmanship, collaboration and the respect that comes when each person brings a different "
        "skill to a shared project. The mason knows stone, the monk knows what the building is for, "
        "and the patron supplies the means; none of them could raise the arch alone. It is also a "
        "card of learning, of useful feedback and of being noticed for doing something well. ",
        "Between partners it speaks of building together: planning a home, sharing chores "
        "fairly, or working through a problem as a team rather than as rivals. At work it ranks "
        "among the best cards for a job interview, a group project, an apprenticeship or a "
        "professional qualification, because it shows your competence being seen and used. Money "
        "comes through skill and effort here, not through luck. ",
        "With the number three, a suit's early promise takes shape through shared effort, and among "
        "the pentacles the result is something you can touch: a wall, a product, a finished job. The "
        "advice is to ask for input, listen to people who know their craft and take pride in the "
        "quality of your own part. Asked about a joint venture, the card gives an encouraging "
        "answer, as long as roles are clear and every contribution is respected. ",
        "Teamwork, skilled work, learning and recognition for a job well done. Reversed: poor "
        "cooperation, sloppy or unappreciated work, mismatched goals, or a project that stalls for "
        "want of a shared plan.",
    },
    // 39 FOUR OF PENTACLES (6 paragraphs)
    {
        "A crowned man sits on a stone block outside a city, clutching one pentacle tightly to his "
        "chest. Another balances on top of his crown and he keeps one under each foot, so that head, "
        "heart and footing are all pinned to his money. His arms wrap around the coin and his whole "
        "posture is closed. The city behind him suggests wealth and comfort, yet he has turned his "
        "back on it and sits alone. ",
        "Security, and the wish to hold on to it, sits at the centre of this card. In its healthy "
        "form it shows saving, careful budgeting and the sense to protect what you have earned. "
        "Pressed too far, the same instinct becomes possessiveness, fear of loss and a grip so tight "
        "that nothing can come in or go out. The question it raises is whether you are keeping "
        "things safe or simply keeping them. ",
        "Between two people, this Four can point to a partner who is steady and loyal, but it more often "
        "warns of control or jealousy, of holding someone close out of fear rather than trust. It may also "
        "show emotional guardedness: feelings locked away as carefully as savings. Love needs some risk and "
        "some openness to grow, and this card questions whether you allow either. ",
        "Where money is concerned, the card is often plainly good news: savings are growing, debts are "
        "under control and there is a cushion against hard times. Older readers also took it for a gift, a "
        "legacy or an inheritance, something received and kept. At work it can mean a secure position you "
        "are reluctant to leave, or a habit of keeping knowledge to yourself so that nobody can manage "
        "without you. ",
        "Look again at the coin balanced on his crown: his money sits where his thoughts should be, and he "
        "cannot lift his head without losing it. That is the card's warning, gently put. Keep your "
        "reserves, but loosen your hold a little; spend where spending builds something, share where "
        "sharing costs you little, and let security serve your life rather than replace it. ",
        "Security, saving, control and holding firmly to what you have. Reversed: greed and "
        "miserliness, fear of loss, or the opposite swing into reckless spending and letting go of "
        "too much.",
    },
    // 40 FIVE OF PENTACLES (6 paragraphs)
    {
        "Two ragged figures struggle through falling snow at night. One hobbles on crutches, his head "
        "bandaged; the other, barefoot and wrapped in a thin shawl, hunches against the cold. Above them "
        "glows a stained-glass church window set with five pentacles, warm and lit from within. Neither of "
        "them looks up. Help and shelter are only a few steps away, but in their misery they pass it by. ",
        "Hardship in the body and the purse is the heart of this card: a lost job, mounting bills, "
        "illness, or the loneliness of feeling shut out from the warmth that others seem to enjoy. "
        "Its sting comes as much from isolation as from money. The lit window is part of the picture "
        "too, and it counts for as much as the snow, because the card always shows that some help "
        "exists close by. ",
        "In love the card can describe a couple going through hard times together, leaning on each "
        "other through the storm, and in that form it speaks of loyalty under strain. It may equally "
        "point to feeling left out in the cold by a partner, or to a relationship held together by "
        "shared worry rather than joy. For someone single, it may reflect a sense of being unwanted, "
        "which is painful but seldom the whole truth. ",
        "In practical matters, the card warns of redundancy, a failed venture, debt or a health problem "
        "that affects your ability to work. It does not promise ruin, but it does say that things are lean "
        "right now and that pride may keep you from the help that exists. Somewhere near you is a lit "
        "window of your own: a person or a place that would help if asked, and that stays unnoticed only "
        "until someone turns towards it. ",
        "Still, the card is a passage through winter rather than a home in it. Older readers saw material "
        "trouble in it above all, though some also called it a card of lovers and of affinities, as if a "
        "hardship shared were itself a kind of bond. The advice is simple and sometimes hard to follow: "
        "look up and ask for help. ",
        "Hardship, financial loss, poor health and the sense of being shut out and alone. Reversed: "
        "recovery after a hard time, help finally accepted, a door reopening, or a long lean season "
        "drawing to a close.",
    },
    // 41 SIX OF PENTACLES (5 paragraphs)
    {
        "A well-dressed merchant lifts a pair of balanced scales and, with his free hand, drops "
        "coins into the outstretched hands of a kneeling beggar. A second beggar kneels beside the "
        "first, waiting. Six pentacles float above the scene. The scales are as important as the "
        "coins: this giving is measured and fair, neither careless nor grudging, though it also "
        "leaves the giver standing while others kneel. ",
        "After the cold of the Five, the Six restores harmony through generosity. The card is about "
        "giving and receiving: charity, support, loans, gifts, fair wages and the flow of resources "
        "from those who have more to those who have less. You may be the merchant, in a position to "
        "help, or the one kneeling, able to accept help with dignity. Either way, wealth is moving "
        "again instead of sitting still. ",
        "In relationships the card shows kindness and mutual support, but it also asks whether the "
        "balance is fair or whether one partner always holds the purse and therefore the power. At "
        "work it can bring a pay rise, a grant, a sponsor, a mentor or a loan approved; it also suits "
        "charity work and the paying off of a debt. Money in this picture is a tool for doing good, "
        "not a prize to be hoarded. ",
        "Give what you can spare without keeping score, and receive what you need without shame: that is "
        "the counsel here. In this suit the balance is economic: a fair share, a debt repaid. Keep an eye "
        "on the scales all the same, since a gift with hidden strings is a trade wearing a kind face. ",
        "Generosity, fair exchange, charity and help given or received. Reversed: debt, strings "
        "attached, gifts used to control, one-sided giving, or help that is unfairly withheld.",
    },
    // 42 SEVEN OF PENTACLES (6 paragraphs)
    {
        "Leaning on his hoe, a young farmer gazes at a leafy bush on which six pentacles hang like ripening "
        "fruit, while a seventh lies near his feet. His face is thoughtful, perhaps weary, as he takes "
        "stock of the season's work. The harvest is not in yet. He stands in the pause between planting and "
        "reaping, when there is nothing to do but tend, wait and judge whether the effort has been well "
        "spent. ",
        "Patience and a frank assessment are the keynotes here. You have put time, money or sweat into "
        "something, and now you stand back to measure the return. It speaks of long-term investments, slow "
        "growth and the discipline to keep going when results are not yet visible. It can also bring a "
        "moment of doubt: is this worth continuing, or would your energy serve you better elsewhere? ",
        "Applied to a relationship, the card describes a love that has been growing slowly and now invites "
        "a clear-eyed review. Are you both still tending it, and is it bearing fruit? It counsels patience "
        "with a partner who needs time, or with a new connection that should not be rushed. If you have "
        "waited a long while for a change that never comes, it also lets you ask whether the bush will ever "
        "bear. ",
        "With money and career, the Seven plays the long game: a business in its slow early years, a degree "
        "half finished, savings that grow only by being left alone. Returns are coming, but slowly, and the "
        "temptation is either to give up or to dig everything up to check the roots. Early readers called "
        "it above all a card of money, business and barter, and few cards drew such contradictory meanings "
        "from them: quarrels in one book, innocence and ingenuity in another. ",
        "The farmer's eyes are on the six coins still on the bush, not on the one at his feet, and that is "
        "the question the card asks: are you judging the work by what it has already given, or by what it "
        "may yet give? Pause, count what is truly there, and decide with a clear head whether to persist or "
        "change course. ",
        "Patience, long-term investment, assessment of progress and waiting for the harvest. "
        "Reversed: impatience, wasted effort, poor returns, or work spread so thin that nothing has "
        "the chance to grow.",
    },
    // 43 EIGHT OF PENTACLES (5 paragraphs)
    {
        "A young craftsman in a leather apron sits at his bench, hammer and chisel in hand, carving "
        "a star into a pentacle. Six finished pieces hang on a post beside him and another lies on "
        "the ground waiting its turn. A town stands in the distance, but he has his back to it and "
        "pays it no attention. His whole world has narrowed to the piece in front of him and the "
        "work of getting it right. ",
        "Diligence, skill and the practice that turns a beginner into a master are what this card is made "
        "of. Each pentacle is the same design made again, a little better each time. It speaks of "
        "apprenticeship, training, study and pride in the details, and of a concentration that has nothing "
        "to do with showing off. The coin lying on the ground is the detail to notice: however many are "
        "finished, there is always a next piece waiting its turn. ",
        "At work the card is excellent for learning a trade, retraining, taking a course or putting "
        "in the hours that build a reputation. Money comes through effort and competence, not "
        "windfalls. In love it describes someone who works at a relationship with care and "
        "consistency, but it can also warn that a partner is so absorbed in a job or project that "
        "little attention is left for the person waiting at home. ",
        "Commit to the craft and do the next piece properly: that is the card's counsel. Progress "
        "may feel slow or dull, yet each careful repetition adds up. Whether the question concerns a "
        "skill or a whole career, mastery is within reach through practice. Be wary only of "
        "perfectionism, when polishing the same coin again and again takes the place of finishing "
        "it. ",
        "Diligence, craftsmanship, training and patient mastery through repetition. Reversed: "
        "perfectionism, boredom, cut corners, work without direction, or skill that is never put to "
        "real use.",
    },
    // 44 NINE OF PENTACLES (5 paragraphs)
    {
        "A woman in a flowing robe embroidered with flowers stands alone in a lush vineyard, its "
        "vines heavy with grapes and pentacles. A hooded falcon perches on her gloved left hand, and "
        "her right hand rests lightly on the coins. Behind her rises a comfortable manor house, and "
        "at her feet a small snail crosses the path. Everything in the garden speaks of abundance "
        "that has been cultivated patiently and is now hers to enjoy. ",
        "The card represents independence, refinement and the settled satisfaction of having built a good "
        "life by your own effort. The falcon, trained and hooded, stands for discipline: wild energy "
        "brought under control and put to use. The snail stands for slow, sure progress. This is wealth "
        "that allows leisure and taste, and a self-worth that does not depend on anyone else's approval. ",
        "In money and career, this card brings financial independence, a well-earned reward, the freedom "
        "of a secure income and perhaps the means for some luxury. In love it belongs to someone content "
        "with their own company who chooses a partner from fullness rather than need. A relationship "
        "under this card respects each person's independence; if you are single, you may be enjoying it "
        "more than you expected. ",
        "Notice that she is alone in the garden and that this is no sorrow: the falcon on her glove is the "
        "only company she has chosen, and it stays because it has been trained to. The card stops short of "
        "the family and legacy of the Ten and does not need them yet. Enjoy what your work has bought, and "
        "keep the self-discipline that earned it. ",
        "Independence, self-reliance, comfort and well-earned material reward. Reversed: overwork, "
        "dependence on others for security, living beyond your means, or an outward show of wealth "
        "that hides unease.",
    },
    // 45 TEN OF PENTACLES (5 paragraphs)
    {
        "An old man in a cloak covered with grapes and magical signs sits near an archway, resting a "
        "hand on one of two white dogs. Beyond the arch a younger man and woman talk in a courtyard "
        "while a child clings to the woman's robe. Coats of arms hang on the walls, and ten "
        "pentacles are laid over the whole scene in the pattern of the Tree of Life. Three "
        "generations share one home, and the house itself seems to hold them all. ",
        "This is the fullest card of material life: wealth that lasts, family, inheritance, established "
        "traditions and security that reaches beyond one lifetime. It speaks of property, estates, family "
        "businesses, pensions and the values handed down along with them. Here what one person built has "
        "turned into a legacy, something that endures for the people who come after. ",
        "For couples the card brings long-term commitment, marriage, blending families, buying a home "
        "together or laying the groundwork of a shared future. In career and finance it shines on "
        "established institutions, family firms, long careers, property and investments that grow "
        "over decades. Disputes over wills or family money may also appear, since the weight of a "
        "legacy is part of what the card describes. ",
        "Think long term, the card advises: what are you building, and for whom? It respects roots and "
        "tradition, but also shows the burden that comes with them, the duty to the family name and the "
        "house that must be kept up. Notice that the old man sits at the very edge of the picture with his "
        "dogs, almost outside the arch: the founder of the fortune is already its past, and the people "
        "matter more than the estate. ",
        "Lasting wealth, family, legacy, inheritance and security for generations. Reversed: family "
        "quarrels over money, a lost inheritance, financial collapse, or traditions that have become "
        "a cage.",
    },
    // 46 PAGE OF PENTACLES (3 paragraphs)
    {
        "A youth walks slowly across a green meadow scattered with flowers, holding a single pentacle up at "
        "eye level in both hands and gazing at it so intently that he seems to have forgotten where his "
        "feet are going. Behind him lie a freshly ploughed field, a grove of trees and a distant blue hill. "
        "He does not weigh the coin, spend it or guard it, as other figures of the suit do; he reads it, as "
        "if it were the first page of a book he means to finish. ",
        "He is the student of the material world, and the old meanings given for him are application, "
        "study, scholarship and reflection, with news and messages about money, work or learning. As a "
        "person he is careful, curious and usually young, someone who learns by doing and is not "
        "embarrassed to start at the bottom. His courtship is slow and sincere, shown through dependable "
        "acts rather than grand words. At work he brings an apprenticeship, a course, a first job or a "
        "small offer worth taking seriously. Set one practical goal, make a plan and take the first "
        "concrete step this week. ",
        "Study, application, a first step in work or money, and good news about either. Reversed: "
        "procrastination, lack of focus, plans that never leave the page, or money frittered away.",
    },
    // 47 KNIGHT OF PENTACLES (5 paragraphs)
    {
        "Unlike the other knights, all of them on the move, this one sits perfectly still on a heavy "
        "black horse planted square on the ground. He holds a single pentacle in his gloved hand and "
        "studies it as if weighing its worth. Sprigs of green leaves decorate his helmet and his "
        "horse's bridle, and behind him stretches a field turned into neat furrows, ready for "
        "sowing. ",
        "The knight is the most patient and dependable figure of the court: methodical, hardworking "
        "and thorough. His quest is not glory but results, earned through routine and persistence. "
        "If he stands for someone in your life, he is the colleague who never misses a deadline, the "
        "partner who always turns up, the friend who helps you move house. As a situation, the card "
        "describes slow but sure progress towards a goal that matters. ",
        "As a lover this knight is loyal and unhurried. He may not be the most romantic suitor, and "
        "his courtship can feel slow, yet what he promises he delivers. The card suggests a "
        "relationship that grows through shared routines and practical care. If it feels dull, the "
        "task is to bring some warmth and novelty into the rhythm rather than to give up on its "
        "reliability. ",
        "In your job and your finances, the knight rewards diligence, budgeting, careful research and "
        "sticking to a plan. It is not the moment for shortcuts or risky bets. He acts in the way of earth: "
        "step by step, without drama. Keep going, he says, one furrow at a time, until the field is "
        "finished. ",
        "Hard work, routine, reliability and slow progress that arrives in the end. Reversed: "
        "stagnation, boredom, stubbornness, laziness, or a rut so deep that effort no longer leads "
        "anywhere.",
    },
    // 48 QUEEN OF PENTACLES (7 paragraphs)
    {
        "Enthroned in stone amid a lush garden, the queen cradles a pentacle in her lap and looks "
        "down at it with a tender, thoughtful expression. Her throne is carved with fruit, cherubs "
        "and the heads of goats, sure-footed animals of earth and mountain. Roses arch over her, the "
        "ground is thick with flowers, and in the lower corner a rabbit darts through the grass, a "
        "sign of fertility and plenty. ",
        "She holds her coin the way one holds a sleeping child, and that is the key to her: wealth, for "
        "her, is something to look after, not to count. The early meanings given for her are opulence, "
        "generosity, magnificence, security and liberty, and the old books add a greatness of soul and a "
        "serious intelligence that can see whole worlds in the thing she holds. She is practical wisdom "
        "joined with warmth. ",
        "As a person she is the one who makes a house a home and a budget stretch without anyone noticing "
        "the strain: sensible, generous, unfussy and deeply reliable. She may be a mother or grandmother, a "
        "nurse, a farmer, or the owner of a small shop who knows every customer by name. Her abundance "
        "comes from attention to real needs rather than from display, and she is at ease in her body and in "
        "the natural world. ",
        "Between partners she shows love through care: a meal cooked, a worry taken off someone's hands, a "
        "room made warm before they come home. A relationship under her card rests on a secure, sensual and "
        "down-to-earth footing, where touch and comfort say more than speeches. Her one risk is to give so "
        "much that she is taken for granted, and she asks, without making a fuss of it, that the care be "
        "returned. ",
        "In matters of work and money she is the trusted manager, the self-employed woman who runs a "
        "business and a household at once, the adviser with a feel for value. She is never mean, but never "
        "careless either: money that passes through her hands ends up doing something useful. If the "
        "question is about finances, she points to security built from sound judgement and a generosity "
        "that can be afforded. ",
        "Her counsel is to look after what is already in your care, yourself included, before reaching for "
        "more. The rabbit in the corner of her garden is the card's small joke and its promise: where "
        "things are tended, they multiply. Where the King of Pentacles builds and rules an estate, she "
        "turns the same resources into well-being for the people around her, and the art she teaches is "
        "making a life, not only a living. ",
        "Nurturing, practical care, generosity and security built with warmth. Reversed: neglect of self or "
        "home, smothering care, work and family out of balance, or mistrust and anxiety about money.",
    },
    // 49 KING OF PENTACLES (3 paragraphs)
    {
        "Bulls' heads, the beasts of Taurus and the most earthbound of emblems, are carved into this king's "
        "throne, and he wears a robe embroidered so thickly with grapes and vines that he seems to grow out "
        "of his own vineyard. He holds a sceptre and, balanced on his knee, a pentacle; one foot rests on a "
        "carved stone, and a castle rises behind him. He is the suit's outer authority: a man who has "
        "turned effort into wealth, and wealth into security for everyone in his care. ",
        "He can be a real person in your life, a successful, generous and steady provider, or the qualities "
        "you are asked to take on yourself. In business he brings leadership, sound investments, a thriving "
        "enterprise and wise use of resources. In love he is devoted and protective, showing care by "
        "providing stability rather than poetry. Early readers credited him with valour, a head for "
        "business and sometimes a gift for figures. As advice, he asks you to lead with discipline, "
        "patience and an open hand. ",
        "Wealth, business success, leadership and secure, generous provision for others. Reversed: "
        "greed, stubbornness, materialism, corruption, or wealth used to control and to show off.",
    },
}};

}  // namespace deck

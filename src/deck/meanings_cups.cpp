/*
 * Holds the built-in interpretation of the fourteen cups cards, ace through king, each as a list
 * of paragraphs. Every entry opens with a description of the card's picture. It then usually gives
 * the card's general sense and its sense in love and in work or money. It closes with a
 * one-paragraph summary that also states the reversed reading. MeaningParagraphsOf hands a cups
 * index straight to this array, and FillCatalogue concatenates the paragraphs into the row's
 * Meaning string. The paragraphs are views onto string literals, which last for the whole run.
 */
#include "deck/card_meanings.h"

namespace deck {

// Row i is card index i in the catalogue, because the cups occupy indices 0 to 13. For example,
// row 10, the page, matches the kNaming entry PAGE OF CUPS with stem cups11. Entries hold three to
// six paragraphs, as the counts in the row comments show. Every paragraph except the last ends
// with a space, so joining them with nothing between gives single spacing. The last paragraph, the
// summary with the reversed meaning, has no trailing space, so the joined text ends cleanly. Any
// paragraph added here must follow the same rule, or two sentences will run together.
const std::array<MeaningParagraphs, 14> kCupsMeanings = {{
    // 0 ACE OF CUPS (4 paragraphs)
    {
        "A hand reaches out of a cloud holding a great golden cup, and five streams of water pour over its "
        "rim into a pond below, where water lilies float open on the surface. A white dove descends head "
        "first towards the cup with a small wafer marked with a cross in its beak, and drops of water, each "
        "shaped like the Hebrew letter yod, fall through the air. Everything in the picture is given freely: "
        "the hand offers, the cup spills over and the pond receives. ",
        "Cups are the suit of water, and their Ace is feeling at its source, not yet poured into any form: "
        "affection, compassion, joy, the capacity to be moved. It tends to appear at the start of something "
        "that matters to the heart, whether a new love, a deepening friendship, the birth of a child or a "
        "spiritual awakening. In a question about relationships it is one of the most welcome cards you can "
        "draw, promising warmth that is offered openly and an invitation to let yourself receive it. ",
        "Outside love, the cup still speaks of fullness. At work it suggests a project you care about, "
        "a creative spark or a team in which goodwill flows easily, and it favours any venture that "
        "begins from real enthusiasm rather than duty. The card asks you to open up: say what you feel, "
        "accept the gift that is held out, and let old hurts drain away so there is room for something "
        "new. When it answers a question, the heart's answer is yes. ",
        "A new flow of feeling: love, compassion, joy and an open heart ready to give and receive. "
        "Reversed: blocked or bottled-up emotions, inner emptiness, or affection that is withheld or "
        "unreturned.",
    },
    // 1 TWO OF CUPS (4 paragraphs)
    {
        "A young man and a young woman stand face to face, each holding a cup, as if about to exchange "
        "them or drink to a shared vow. Both wear wreaths, and he steps towards her with his hand reaching "
        "out. Above them rises the staff of Hermes, two snakes twined around it, crowned by a winged "
        "lion's head: desire lifted up and joined to healing. Behind the couple, a small house stands on "
        "a green rise. ",
        "This is the card of mutual attraction and of a bond between equals. Where the Ace poured feeling "
        "out, the Two gives it someone to meet: each person offers as much as they receive, and the exchange "
        "is freely chosen. In love it points to a budding romance, an engagement, a reconciliation after a "
        "quarrel or simply the moment two people recognise each other. Few cards speak so clearly of a "
        "relationship that is balanced and sincere. ",
        "The same spirit carries over into business and friendship: a good partnership, a trusted "
        "colleague, a contract in which both sides feel respected, or the end of a feud through plain talk. "
        "Twos in every suit weigh one thing against another; among the cups the weighing becomes a choice "
        "made with the heart and a harmony between opposites. Meet the other person halfway, keep your "
        "promises and listen as carefully as you speak. ",
        "Partnership, mutual attraction, a promise or a reconciliation between two people who meet as "
        "equals. Reversed: imbalance in a relationship, mistrust, a broken bond or a quarrel that drives "
        "two people apart.",
    },
    // 2 THREE OF CUPS (5 paragraphs)
    {
        "Three young women dance in a garden, raising their cups high in a toast. They wear flowing "
        "robes, garlands crown their heads, and around their feet the ground is heaped with the harvest: "
        "pumpkins, grapes and other ripe fruit. Their arms meet and their circle is closed, so that none "
        "of them leads and none follows. The whole picture is a festival, a thanksgiving for what has "
        "grown. ",
        "The Three brings the first fruit of the feeling awakened in the Ace and shared in the Two. Love "
        "now spreads outwards into community: friends, sisters, a circle of people who support one another "
        "and rejoice together. The card points to parties, weddings, birthdays, reunions and homecomings, "
        "to good news that is worth sharing and to the kind of laughter that makes a hard year bearable. ",
        "In matters of the heart the card is cheerful but not always exclusive. It can mean a "
        "relationship surrounded by friends who approve of it, an engagement party or a light-hearted time "
        "of flirting and going out. If you are single, it suggests meeting someone through a friend or a "
        "group. Occasionally, with difficult cards nearby, it warns that a third person has stepped into "
        "what ought to be a matter between two. ",
        "Asked about work, the card shows successful teamwork, a project finished together with colleagues, "
        "or a gathering where useful contacts are made. Money tends to come through cooperation rather than "
        "solitary effort. Accept the invitation, thank those who helped you and share your success. Nobody "
        "in the circle holds a bigger cup than the others, and the card asks the same of any shared "
        "success. ",
        "Friendship, celebration, community and the joy of shared success. Reversed: overindulgence, "
        "gossip, a friendship turning sour, or feeling left outside the circle.",
    },
    // 3 FOUR OF CUPS (5 paragraphs)
    {
        "A young man sits cross-legged beneath a tree with his arms folded and his face set in a sullen, "
        "distant look. Three cups stand on the grass before him, and from a cloud at his side a hand "
        "offers a fourth, but he does not seem to see it. Alone on his hillside, he is neither in pain "
        "nor at peace; he has simply turned inwards and stopped expecting anything. ",
        "The card describes apathy, boredom and discontent, the mood in which even good things taste "
        "flat. After the celebration of the Three comes a moment of withdrawal: the cups are full, yet "
        "they no longer please. It can also mark a period of necessary reflection, meditation or retreat, "
        "in which you reconsider what you really want. The danger lies in being so absorbed by what is "
        "missing that you overlook a fresh offer. ",
        "In relationships it often shows emotional stagnation: a partner who has become distant, a "
        "routine that no longer nourishes either person, or a heart still closed after an earlier "
        "disappointment. Someone may be holding out affection that you are not noticing. Without a "
        "partner, you may be turning down chances because none of them matches an ideal, or because you "
        "are not yet ready to try again. ",
        "In working life it points to boredom in a post that looks secure on paper, a lack of motivation or "
        "an opportunity you are dismissing too quickly. Fours stand for stability, and here it has hardened "
        "into stagnation: feelings are kept safe but no longer move. Look up and take stock, since the cup "
        "held out from the cloud may be exactly the change you need. ",
        "Apathy, boredom, withdrawal and reflection; a new offer that goes unnoticed. Reversed: waking "
        "from indifference, renewed interest and motivation, and readiness to accept what is offered.",
    },
    // 4 FIVE OF CUPS (4 paragraphs)
    {
        "A figure wrapped in a long black cloak stands with head bowed over three cups that have tipped "
        "over, their red and green contents spilling onto the ground. Behind the mourner, unseen, two "
        "cups remain upright. A river flows past, and a little further off an old stone bridge crosses it "
        "towards a house on the far bank. The scene is grey and still, as though time has stopped at the "
        "moment of loss. ",
        "Fives bring strife into every suit, and in the cups it turns inwards as loss, disappointment, "
        "grief and regret. Something has been spilled that cannot be gathered up again: a relationship, a "
        "hope, a trust. Where love is concerned, it often marks a break-up, a betrayal or the sorrow that "
        "lingers after one, and it can show you dwelling on what went wrong so completely that you miss the "
        "affection still within reach. ",
        "In practical matters it may mean a failed venture, a financial setback or a plan that came to "
        "nothing. Yet the card never shows total ruin. Two cups still stand, and the bridge leads home. "
        "Grieve fully, then turn around: see what is left, learn what the mistake has to teach, and start "
        "towards the bridge when you are ready. ",
        "Loss, grief, disappointment and regret over what has been spilled. Reversed: acceptance and "
        "forgiveness, moving on from a loss, and noticing what still remains.",
    },
    // 5 SIX OF CUPS (5 paragraphs)
    {
        "In the courtyard of an old village, a boy bends to offer a little girl a cup filled with white, "
        "star-shaped flowers. More cups full of the same blossoms stand around them, one on a stone "
        "pedestal. Behind them a guard walks away with his spear, and the houses and tower have the look "
        "of a place remembered rather than visited. The whole scene is sunny, sheltered and gentle. ",
        "Memory, childhood and innocence belong to this card. After the loss of the Five, harmony returns "
        "here through kindness and the past: old friends, a visit to the place you grew up, a gift given "
        "without calculation, a simple pleasure rediscovered. It often shows help or comfort coming from a "
        "familiar source, and it reminds you of the person you were before life became complicated. ",
        "In love it speaks of tenderness and play, of feelings that are sweet rather than fiery. It may "
        "point to a childhood sweetheart, a former partner returning, or a relationship that feels like "
        "coming home. A couple going through a difficult time may find their way back by remembering what "
        "first drew them together. It can also signal caring for children or a growing wish to start a "
        "family. ",
        "Professionally the card often means a return to an old skill, a former employer or a project you "
        "once loved, and it suits teaching, caring roles and anything involving children. Be generous and "
        "draw strength from good memories, but do not hide in them. The past is a source of comfort and "
        "wisdom; it is not a place to live. ",
        "Nostalgia, happy memories, innocence, kindness and reunion with someone from the past. Reversed: "
        "being stuck in the past, idealising old times, or the need to grow up and move forward.",
    },
    // 6 SEVEN OF CUPS (6 paragraphs)
    {
        "A figure, seen from behind as a dark silhouette, stands before seven cups floating in a bank of "
        "cloud. Each holds a different vision: a beautiful head, a veiled and glowing shape, a snake, a "
        "castle on a rock, a heap of jewels, a laurel wreath and a dragon. The visions dazzle, but the "
        "clouds give them no ground to rest on, and the figure seems frozen, unsure which one to reach "
        "for. ",
        "Among the cups, the Seven stands for imagination, fantasy and wishful thinking. Its "
        "test is one of discernment: too many possibilities present themselves at once, and some of them "
        "are illusions. It shows daydreams, temptations and castles in the air, but also creative vision, "
        "since the mind that fantasises is the same mind that invents. The question it poses is which "
        "dream is solid enough to pursue. ",
        "In relationships the card warns against seeing someone through a haze of projection, falling for "
        "a picture rather than a person, or being torn between several admirers. It can point to a "
        "romance that exists more in messages and daydreams than in daily life. If you are unsure what "
        "you want from a partner, clarity will come only once you look past the glamour. ",
        "In work and money it shows scattered energy: too many plans, offers that look better than they "
        "are, or a get-rich-quick scheme. Artists and inventors may find it fertile, full of ideas "
        "waiting to be shaped, yet even they must eventually commit to one. Be careful with promises and "
        "contracts while this card is in play, and check the facts before you sign anything. ",
        "What the Seven asks is that you stop gazing and choose. Write the options down, weigh them against "
        "your values and ask which would still appeal once the shine wore off. As an outcome it is "
        "uncertain: everything depends on whether you act on a real opportunity or keep chasing a mirage. "
        "Time alone, a trusted friend or a good night's sleep can help the fog lift. ",
        "Illusion, fantasy, temptation and too many choices; dreams that need testing against reality. "
        "Reversed: clarity, sobering up, a firm decision after confusion, or seeing through a deception.",
    },
    // 7 EIGHT OF CUPS (5 paragraphs)
    {
        "Under a night sky, a figure in a red cloak leans on a staff and walks away from eight cups "
        "stacked with care at the edge of a stream, five below and three above, with a gap where one "
        "seems missing. Ahead rise barren rocks and hills. Overhead the moon looks down with a sorrowful "
        "face, its crescent and full disc shown together as though in eclipse. ",
        "The card describes walking away from something that no longer satisfies, even though it was built "
        "with care. It is a slow, deliberate departure rather than a flight: nothing here has been broken, "
        "yet the traveller knows that something essential is missing. Eights belong to movement, and in the "
        "suit of water the movement is an inner one, a search for deeper meaning, truth or spiritual "
        "fulfilment. ",
        "In a relationship it can mean leaving a partnership that looks fine from outside but has grown "
        "empty, or one partner pulling away to find themselves. It does not always mark an ending; sometimes "
        "it asks a couple to leave behind an old pattern rather than each other. Whatever its form, the card "
        "suggests that staying only from habit or fear would cost more than going. ",
        "At work it may describe resigning from a stable job, dropping a project you have outgrown or "
        "changing direction in mid-career. The decision is usually hard and made with mixed feelings. "
        "Trust the pull towards something more meaningful, let go without bitterness, and accept that the "
        "road ahead may be lonely for a while before it becomes clear. ",
        "Walking away, disillusionment and the search for deeper meaning; leaving behind what no longer "
        "fulfils you. Reversed: fear of change, aimless drifting, or staying too long out of habit.",
    },
    // 8 NINE OF CUPS (6 paragraphs)
    {
        "A well-fed man sits on a wooden bench, arms crossed over his chest, with a satisfied smile on "
        "his face. Behind him, on a long curved shelf draped with blue cloth, nine golden cups stand in a "
        "neat arc like trophies on display. His red cap and comfortable clothes show a man at ease, and "
        "his whole posture says plainly that he has what he wanted and is pleased with it. ",
        "Traditionally called the wish card, the Nine promises that what you hope for is likely to be "
        "granted. It stands for satisfaction, comfort and emotional well-being, for pleasures of the "
        "senses, good food, good company and the feeling of having enough. Nine is the number of near "
        "completion, and in this suit it brings the contentment of one heart, while the Ten will widen "
        "that happiness to a family and a community. ",
        "Romantically it shows a happy, easy phase: enjoying each other's company, feeling secure and "
        "appreciated. If you are looking for a partner, a wish may come true, though the card speaks more "
        "of your own contentment than of a lasting commitment. It can also hint at sensual enjoyment for "
        "its own sake, so it is worth asking whether pleasure or deeper closeness is what you are after. ",
        "For work and money this is a very favourable card: financial comfort, a goal reached, recognition "
        "earned and the freedom to enjoy the rewards. It often comes when a project succeeds or when a long "
        "stretch of effort finally pays off. Early readers gave it physical well-being as well as "
        "contentment, so it is also a heartening card to draw in a question about recovery. ",
        "Enjoy what you have and be grateful for it. The one caution lies in the man's crossed arms and the "
        "cloth-draped shelf behind him: he has set out his good fortune for display and sits guarding it, "
        "and contentment can slide into complacency. A happy moment is best savoured with the door left "
        "open to others. ",
        "Contentment, satisfaction, pleasure and wishes fulfilled. Reversed: smugness or overindulgence, "
        "dissatisfaction despite plenty, or a wish granted that does not bring the happiness it promised.",
    },
    // 9 TEN OF CUPS (5 paragraphs)
    {
        "A man and a woman stand with their arms around each other, their free hands raised towards a "
        "rainbow that arches across the sky, set with ten shining cups. Beside them two children dance "
        "hand in hand. Before them lie green fields, a winding river and trees, and in the distance a "
        "cottage with a red roof. Everything is at rest: home, land, family and sky in harmony. ",
        "The Ten brings the suit of water to completion: the feeling born in the Ace has grown into lasting "
        "love, shared by a whole household. It describes family happiness, domestic peace, a sense of "
        "belonging and the simple joy of being among those you love. Where the Nine spoke of personal "
        "wishes, this card speaks of a happiness that includes others and outlasts a single moment. ",
        "In relationships it is the fullest picture of fulfilment in the tarot: a committed partnership, "
        "marriage, moving in together, starting a family or making peace with relatives. For couples it "
        "promises emotional security and shared values. For someone still searching, it points to a bond "
        "that could become a home rather than a passing romance, and to friends who feel like family. ",
        "In practical life the card blesses work that supports the family, a harmonious workplace, the "
        "purchase of a house or a healthy balance between career and private life. The children dancing a "
        "little apart from their parents are a reminder that a happy home keeps room for play. Cherish the "
        "people around you and give them your time: a happy home asks for care, patience and the will to "
        "keep it together. ",
        "Family happiness, lasting love, harmony at home and emotional fulfilment. Reversed: family "
        "quarrels, a broken home, estrangement from loved ones, or a happiness that is only a facade.",
    },
    // 10 PAGE OF CUPS (3 paragraphs)
    {
        "A young page in a tunic printed with lotus flowers stands on the shore, waves rolling behind "
        "him. He wears a blue cap with a long scarf and holds up a golden cup, from which a small fish "
        "pokes its head to look back at him. He regards it with mild surprise, as though the cup has "
        "spoken. Like every page, he is a student and a bearer of messages, and in this suit his news "
        "concerns feeling, imagination and intuition: an unexpected invitation, word of a romance or a "
        "birth, or a sudden creative idea. ",
        "As a person, the page may be a sensitive child, a dreamy and artistic young person, or the playful "
        "part of yourself. Romantically he brings a shy declaration, a flirtation or a new start that is "
        "tender rather than intense. At school or at work he is good news for art, music, writing and any "
        "first step in which imagination counts. Stay open to the odd and whimsical, trust your hunches and "
        "follow the small signs that point towards what you love. ",
        "A message of love or friendship, creative inspiration, intuition and a gentle new beginning. "
        "Reversed: emotional immaturity, moodiness, a creative block, or escape into fantasy.",
    },
    // 11 KNIGHT OF CUPS (5 paragraphs)
    {
        "A knight in shining armour rides a white horse at a calm walk, holding a golden cup out before him "
        "as though bringing a gift. Wings rise from his helmet and his heels, the marks of a messenger, and "
        "his tunic is patterned with red fish. Ahead a stream winds through a green valley. He does not "
        "charge; he moves with grace, carrying his offering with care. ",
        "The knights are the riders of the minor arcana, each pursuing the quest of his suit, and this "
        "one's quest is love, beauty and the ideal. He stands for romance, charm, invitations and "
        "proposals, for the artist chasing inspiration and the dreamer following a vision. His arrival "
        "often means that an offer touching the heart is on its way, or that you are being called to act "
        "on what you feel. ",
        "In love he is the classic romantic: a suitor, a proposal, a declaration or a charming new "
        "admirer who courts you with attention and poetry. He can also describe your own longing to be "
        "swept off your feet. Because he is in love with love itself, the card asks whether the feelings "
        "on offer run deep enough to last, and whether fine words will be matched by steady deeds. ",
        "At work he favours creative and caring professions, diplomacy and any project driven by passion "
        "rather than profit. An attractive offer may arrive and may well be worth taking, though the "
        "details need checking, since this rider rarely reads the small print. The knight's counsel is to "
        "follow your heart, but at an unhurried pace like his rather than on a wave of emotion, and to "
        "carry the cup to the person or goal it is meant for. ",
        "Romance, charm, an invitation or proposal, and following the heart towards an ideal. Reversed: "
        "moodiness, unrealistic expectations, jealousy, or an admirer whose promises are not kept.",
    },
    // 12 QUEEN OF CUPS (4 paragraphs)
    {
        "A queen sits on a throne at the very edge of the sea, its back carved with little water spirits, "
        "pebbles at her feet and the waves lapping close. She gazes intently at an ornate cup with "
        "angel-shaped handles and a closed lid, the only covered cup in the suit, as if reading what lies "
        "within. Her gown shimmers like water, and the cliffs and sky around her are still. ",
        "The queen has mastered the water within: deep feeling held with calm, "
        "intuition that can be trusted, compassion that does not drown in other people's sorrows. She is "
        "the counsellor, healer, mother or friend who understands without being told. In love she brings "
        "tenderness, loyalty and emotional security; she may show a caring and perceptive partner, or ask "
        "you to treat yourself with the same kindness. ",
        "Her gifts shine in healing, caring and creative professions, counselling, the arts and any role in "
        "which empathy is a strength. She handles money wisely and without fuss, guided more by instinct "
        "than by figures. Trust your intuition, pay attention to your dreams, and guard your own boundaries "
        "while you care for others, so that your compassion remains a gift and does not become a burden. ",
        "Compassion, intuition, emotional security and a calm, caring presence. Reversed: insecurity, "
        "being overwhelmed by the feelings of others, martyrdom, or depending on someone else for your "
        "happiness.",
    },
    // 13 KING OF CUPS (3 paragraphs)
    {
        "A king sits on a stone throne that floats upon a restless sea. On one side a ship sails by, on "
        "the other a fish leaps from the waves, and a fish-shaped amulet hangs around his neck. He holds "
        "a cup in his right hand and a short sceptre in his left, and he stays composed while the water "
        "heaves around him. Where the queen rules the inner life of the suit, he carries its authority "
        "out into the world: feelings mastered rather than suppressed, and used wisely on behalf of "
        "others. ",
        "As a person, he is the diplomat, the doctor, the counsellor or the generous patron, a kind "
        "figure who stays steady when others panic. As a lover he is mature and supportive, and he may "
        "ask you to balance heart and head. In a career reading he stands for leadership through tact and "
        "understanding, mediation and the caring professions. Remain composed and fair, feel deeply "
        "without being swept away, and lead by example. ",
        "Emotional balance, wisdom, diplomacy and a generous, calm authority. Reversed: moodiness or "
        "coldness, emotional manipulation, or feelings bottled up until they burst out.",
    },
}};

}  // namespace deck

import java.text.CollationKey;
import java.text.Collator;
import java.text.RuleBasedCollator;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Locale;

/**
 * A glossary tool sorts its entries with the collator of each reader's locale: French readers get
 * accents weighed from the end of the word, the others from its start; strength and collation
 * keys decide which entries count as the same headword.
 */
public class Main {
    static final String[] WORDS = {"cote", "côte", "coté", "côté", "Cote", "COTE", "cotée", "péché", "pêche",
                                   "pèche", "peche", "Pêche", "élève", "élevé", "eleve", "resume", "résumé",
                                   "résume", "a-b", "ab", "Ab", "a b", "co-op", "coop", "ß", "ss", "zèbre", ""};

    static List<String> sorted(Collator c) {
        List<String> w = new ArrayList<>(Arrays.asList(WORDS));
        Collections.sort(w, c);
        return w;
    }

    public static void main(String[] args) throws Exception {
        Locale[] readers = {Locale.US, Locale.FRANCE, Locale.CANADA_FRENCH, new Locale("fr", "CH"), Locale.ITALY,
                            Locale.GERMANY, new Locale("es", "ES"), new Locale("nl", "NL"), new Locale("pt", "BR")};
        for (Locale l : readers) {
            Collator c = Collator.getInstance(l);
            System.out.println(l + " " + sorted(c));
            String[][] pairs = {{"cote", "côte"}, {"côte", "coté"}, {"coté", "côté"}, {"élève", "élevé"},
                                {"resume", "résumé"}, {"résume", "résumé"}};
            for (int strength : new int[] {Collator.PRIMARY, Collator.SECONDARY, Collator.TERTIARY}) {
                c.setStrength(strength);
                StringBuilder sb = new StringBuilder("  strength " + strength + ":");
                for (String[] p : pairs) {
                    int cmp = Integer.signum(c.compare(p[0], p[1]));
                    CollationKey k0 = c.getCollationKey(p[0]);
                    CollationKey k1 = c.getCollationKey(p[1]);
                    sb.append(' ').append(p[0]).append('/').append(p[1]).append('=').append(cmp)
                      .append(Integer.signum(k0.compareTo(k1)) == cmp ? "" : "(key differs)");
                }
                System.out.println(sb);
            }
        }
        // the French rules are the shared ones with accents read backwards
        RuleBasedCollator us = (RuleBasedCollator) Collator.getInstance(Locale.US);
        RuleBasedCollator fr = (RuleBasedCollator) Collator.getInstance(Locale.FRANCE);
        RuleBasedCollator own = new RuleBasedCollator(us.getRules() + "@");
        System.out.println(sorted(own).equals(sorted(fr)) + " " + sorted(us).equals(sorted(fr)) + " "
                           + fr.equals(Collator.getInstance(Locale.CANADA_FRENCH)) + " " + fr.equals(us));
    }
}

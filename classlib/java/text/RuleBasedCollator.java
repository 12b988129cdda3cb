package java.text;

/**
 * A collator whose ordering is given by a rules text (see {@link CollationTable} for how the text
 * is read). Strings are compared by their collation elements: primaries first, and at the first
 * primary tie the first secondary difference (the last one when the rules ask for French accent
 * order with '@'), then the first tertiary one; IDENTICAL breaks the remaining ties by the code
 * units of the (decomposed) strings.
 */
public class RuleBasedCollator extends Collator {
    private static final int NULL = CollationElementIterator.NULLORDER;

    private final CollationTable table;

    public RuleBasedCollator(String rules) throws ParseException {
        this(new CollationTable(rules.toString()));
    }

    RuleBasedCollator(CollationTable table) {
        this.table = table;
    }

    public String getRules() {
        return table.rules;
    }

    CollationTable table() {
        return table;
    }

    public CollationElementIterator getCollationElementIterator(String source) {
        return new CollationElementIterator(source, this);
    }

    public CollationElementIterator getCollationElementIterator(CharacterIterator source) {
        return new CollationElementIterator(source, this);
    }

    /** The text as the decomposition mode presents it to the table. */
    String decompose(String text) {
        switch (getDecomposition()) {
            case CANONICAL_DECOMPOSITION: return Normalizer.normalize(text, Normalizer.Form.NFD);
            case FULL_DECOMPOSITION: return Normalizer.normalize(text, Normalizer.Form.NFKD);
            default: return text;
        }
    }

    private int[] orders(String text) {
        CollationTable.IntList out = new CollationTable.IntList();
        table.appendOrders(decompose(text), out);
        return out.toArray();
    }

    @Override
    public synchronized int compare(String source, String target) {
        if (source == null || target == null) {
            throw new NullPointerException();
        }
        int strength = getStrength();
        int[] so = orders(source);
        int[] to = orders(target);
        int result = EQUAL;
        boolean initialCheckSecTer = strength >= SECONDARY;
        boolean checkSecTer = initialCheckSecTer;
        boolean checkTertiary = strength >= TERTIARY;
        boolean french = table.french;
        int i = 0;
        int j = 0;
        int s = 0;
        int t = 0;
        boolean takeS = true;
        boolean takeT = true;
        while (true) {
            if (takeS) {
                s = i < so.length ? so[i++] : NULL;
            }
            if (takeT) {
                t = j < to.length ? to[j++] : NULL;
            }
            takeS = true;
            takeT = true;
            if (s == NULL || t == NULL) {
                break;
            }
            int ps = s >>> 16;
            int pt = t >>> 16;
            if (s == t) {
                if (french && ps != 0 && !checkSecTer) {
                    // French order: a later accent difference outweighs an earlier one.
                    checkSecTer = initialCheckSecTer;
                    checkTertiary = false;
                }
                continue;
            }
            if (ps != pt) {
                if (s == 0) {
                    takeT = false;
                } else if (t == 0) {
                    takeS = false;
                } else if (ps == 0) {
                    if (checkSecTer) {
                        result = GREATER;
                        checkSecTer = false;
                    }
                    takeT = false;
                } else if (pt == 0) {
                    if (checkSecTer) {
                        result = LESS;
                        checkSecTer = false;
                    }
                    takeS = false;
                } else {
                    return ps < pt ? LESS : GREATER;
                }
            } else if (checkSecTer) {
                int ss = (s >> 8) & 0xff;
                int st = (t >> 8) & 0xff;
                if (ss != st) {
                    result = ss < st ? LESS : GREATER;
                    checkSecTer = false;
                } else if (checkTertiary) {
                    int ts = s & 0xff;
                    int tt = t & 0xff;
                    if (ts != tt) {
                        result = ts < tt ? LESS : GREATER;
                        checkTertiary = false;
                    }
                }
            }
        }
        // One side ran out: a primary left on the other decides; a secondary counts if none did yet.
        if (s != NULL) {
            int rest = tail(so, i, s, checkSecTer);
            if (rest == 2) {
                return GREATER;
            } else if (rest != EQUAL) {
                result = GREATER;
            }
        } else if (t != NULL) {
            int rest = tail(to, j, t, checkSecTer);
            if (rest == 2) {
                return LESS;
            } else if (rest != EQUAL) {
                result = LESS;
            }
        }
        if (result == EQUAL && strength == IDENTICAL) {
            return decompose(source).compareTo(decompose(target));
        }
        return result;
    }

    /**
     * What the elements left on one side (first, then orders[from..]) decide once the other side
     * ran out: 2 for a primary weight, GREATER for a secondary one that still counts, else EQUAL.
     */
    private static int tail(int[] orders, int from, int first, boolean checkSecTer) {
        int o = first;
        int k = from;
        int found = EQUAL;
        while (true) {
            if ((o >>> 16) != 0) {
                return 2;
            }
            if (((o >> 8) & 0xff) != 0 && checkSecTer) {
                found = GREATER;
            }
            if (k >= orders.length) {
                return found;
            }
            o = orders[k++];
        }
    }

    @Override
    public synchronized CollationKey getCollationKey(String source) {
        if (source == null) {
            return null;
        }
        int strength = getStrength();
        String text = decompose(source);
        CollationTable.IntList out = new CollationTable.IntList();
        table.appendOrders(text, out);
        StringBuilder primaries = new StringBuilder();
        StringBuilder secondaries = new StringBuilder();
        StringBuilder tertiaries = new StringBuilder();
        for (int k = 0; k < out.size; k++) {
            int o = out.data[k];
            if (o == 0) {
                continue;
            }
            if ((o >>> 16) != 0) {
                primaries.append((char) (o >>> 16));
            }
            secondaries.append((char) (((o >> 8) & 0xff) + 1));
            tertiaries.append((char) ((o & 0xff) + 1));
        }
        StringBuilder key = primaries;
        if (strength >= SECONDARY) {
            key.append('\0').append(table.french ? secondaries.reverse() : secondaries);
        }
        if (strength >= TERTIARY) {
            key.append('\0').append(tertiaries);
        }
        if (strength == IDENTICAL) {
            key.append('\0').append(text);
        }
        return new RuleBasedCollationKey(source, key.toString());
    }

    @Override
    public Object clone() {
        return super.clone();
    }

    @Override
    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        return getRules().equals(((RuleBasedCollator) obj).getRules());
    }

    @Override
    public int hashCode() {
        return getRules().hashCode();
    }
}

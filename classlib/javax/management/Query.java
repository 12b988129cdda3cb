package javax.management;

/** Builds the conditions and values of queries. */
public class Query {
    public static final int GT = 0;
    public static final int LT = 1;
    public static final int GE = 2;
    public static final int LE = 3;
    public static final int EQ = 4;
    public static final int PLUS = 0;
    public static final int MINUS = 1;
    public static final int TIMES = 2;
    public static final int DIV = 3;

    public Query() {
    }

    public static QueryExp and(QueryExp q1, QueryExp q2) {
        return new QueryExpressions.Logical(true, q1, q2);
    }

    public static QueryExp or(QueryExp q1, QueryExp q2) {
        return new QueryExpressions.Logical(false, q1, q2);
    }

    public static QueryExp gt(ValueExp v1, ValueExp v2) {
        return new QueryExpressions.Relation(GT, v1, v2);
    }

    public static QueryExp geq(ValueExp v1, ValueExp v2) {
        return new QueryExpressions.Relation(GE, v1, v2);
    }

    public static QueryExp leq(ValueExp v1, ValueExp v2) {
        return new QueryExpressions.Relation(LE, v1, v2);
    }

    public static QueryExp lt(ValueExp v1, ValueExp v2) {
        return new QueryExpressions.Relation(LT, v1, v2);
    }

    public static QueryExp eq(ValueExp v1, ValueExp v2) {
        return new QueryExpressions.Relation(EQ, v1, v2);
    }

    public static QueryExp between(ValueExp v1, ValueExp v2, ValueExp v3) {
        return new QueryExpressions.Between(v1, v2, v3);
    }

    public static QueryExp match(AttributeValueExp a, StringValueExp s) {
        return new QueryExpressions.Match(a, s.getValue());
    }

    public static AttributeValueExp attr(String name) {
        return new AttributeValueExp(name);
    }

    public static AttributeValueExp attr(String className, String name) {
        return new QueryExpressions.QualifiedAttribute(className, name);
    }

    public static AttributeValueExp classattr() {
        return new QueryExpressions.ClassAttribute();
    }

    public static QueryExp not(QueryExp queryExp) {
        return new QueryExpressions.Not(queryExp);
    }

    public static QueryExp in(ValueExp val, ValueExp[] valueList) {
        return new QueryExpressions.In(val, valueList);
    }

    public static StringValueExp value(String val) {
        return new StringValueExp(val);
    }

    public static ValueExp value(Number val) {
        return new QueryExpressions.NumericValue(val);
    }

    public static ValueExp value(int val) {
        return new QueryExpressions.NumericValue((long) val);
    }

    public static ValueExp value(long val) {
        return new QueryExpressions.NumericValue(val);
    }

    public static ValueExp value(float val) {
        return new QueryExpressions.NumericValue((double) val);
    }

    public static ValueExp value(double val) {
        return new QueryExpressions.NumericValue(val);
    }

    public static ValueExp value(boolean val) {
        return new QueryExpressions.BooleanValue(val);
    }

    public static ValueExp plus(ValueExp value1, ValueExp value2) {
        return new QueryExpressions.Arithmetic(PLUS, value1, value2);
    }

    public static ValueExp times(ValueExp value1, ValueExp value2) {
        return new QueryExpressions.Arithmetic(TIMES, value1, value2);
    }

    public static ValueExp minus(ValueExp value1, ValueExp value2) {
        return new QueryExpressions.Arithmetic(MINUS, value1, value2);
    }

    public static ValueExp div(ValueExp value1, ValueExp value2) {
        return new QueryExpressions.Arithmetic(DIV, value1, value2);
    }

    public static QueryExp initialSubString(AttributeValueExp a, StringValueExp s) {
        return new QueryExpressions.Match(a, QueryExpressions.escaped(s.getValue()) + "*");
    }

    public static QueryExp anySubString(AttributeValueExp a, StringValueExp s) {
        return new QueryExpressions.Match(a, "*" + QueryExpressions.escaped(s.getValue()) + "*");
    }

    public static QueryExp finalSubString(AttributeValueExp a, StringValueExp s) {
        return new QueryExpressions.Match(a, "*" + QueryExpressions.escaped(s.getValue()));
    }

    public static QueryExp isInstanceOf(StringValueExp classNameValue) {
        return new QueryExpressions.InstanceOf(classNameValue);
    }
}

-- TO_CHAR of a number with the numeric characters given as the suite's layouts write them:
-- TO_CHAR(value, format, 'NLS_NUMERIC_CHARACTERS='',.''') gives ',' as decimal separator and '.'
-- as group separator, whatever the session's locale. D and G of the format are the decimal and
-- group places.
CREATE OR REPLACE FUNCTION public.to_char(p_valor numeric, p_formato text, p_nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(pg_catalog.to_char(p_valor, replace(replace(p_formato, 'D', '.'), 'G', ',')),
                   '.,', coalesce(substring(p_nls from '=''?([^'']{2})'), '.,'))
$$;
GRANT EXECUTE ON FUNCTION public.to_char(numeric, text, text) TO PUBLIC;

CREATE OR REPLACE FUNCTION public.to_char(p_valor double precision, p_formato text, p_nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT public.to_char(p_valor::numeric, p_formato, p_nls) $$;
GRANT EXECUTE ON FUNCTION public.to_char(double precision, text, text) TO PUBLIC;
